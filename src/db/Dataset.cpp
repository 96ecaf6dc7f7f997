#include "db/Dataset.h"

#include "db/DbError.h"
#include "db/Query.h"

namespace db {

Dataset::Dataset(QObject* parent, Connection& connection)
    : QAbstractTableModel(parent), connection_(connection) {
    connection_.registerDataset(this);
}

Dataset::~Dataset() {
    connection_.unregisterDataset(this);
}

void Dataset::open() {
    Query query(sql_, connection_);
    for (auto it = params_.begin(); it != params_.end(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
    loadFrom(query);
}

void Dataset::loadFrom(Query& query) {
    beginResetModel();
    fields_.clear();
    rows_.clear();
    const int columns = query.columnCount();
    for (int c = 0; c < columns; ++c)
        fields_ << query.columnName(c);
    while (query.next()) {
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = query.value(c);
        rows_.push_back(std::move(row));
    }
    row_ = 0;
    open_ = true;
    endResetModel();
    emit opened();
}

void Dataset::openEmpty(const QStringList& fields) {
    beginResetModel();
    fields_.clear();
    for (const QString& f : fields)
        fields_ << f.toUpper();
    rows_.clear();
    row_ = 0;
    open_ = true;
    endResetModel();
}

void Dataset::close() {
    if (!open_)
        return;
    beginResetModel();
    rows_.clear();
    row_ = 0;
    open_ = false;
    endResetModel();
}

void Dataset::reopen() {
    close();
    open();
}

int Dataset::fieldIndex(const QString& name) const {
    return fields_.indexOf(name.toUpper());
}

int Dataset::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError("Campo não encontrado: " + name);
    return index;
}

void Dataset::setFieldEditable(const QString& name, bool editable) {
    const int index = requireField(name);
    if (editable)
        editable_.insert(index);
    else
        editable_.remove(index);
}

void Dataset::setDisplayFormat(const QString& name, const QString& format) {
    formats_[requireField(name)] = format;
}

QString Dataset::displayFormat(const QString& name) const {
    return formats_.value(fieldIndex(name));
}

bool Dataset::locate(const QString& field, const QVariant& value) {
    const int column = requireField(field);
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r][column] == value ||
            (rows_[r][column].toString() == value.toString() && !value.isNull())) {
            row_ = r;
            return true;
        }
    return false;
}

QVariant Dataset::field(const QString& name) const {
    return value(row_, name);
}

void Dataset::setField(const QString& name, const QVariant& value) {
    setValue(row_, name, value);
}

QVariant Dataset::value(int row, const QString& name) const {
    const int column = requireField(name);
    if (row < 0 || row >= rows_.size())
        throw DbError("Registro fora do conjunto de dados.");
    return rows_[row][column];
}

void Dataset::setValue(int row, const QString& name, const QVariant& value) {
    const int column = requireField(name);
    if (row < 0 || row >= rows_.size())
        throw DbError("Registro fora do conjunto de dados.");
    rows_[row][column] = value;
    emit dataChanged(index(row, column), index(row, column));
}

void Dataset::appendRow(const QVariantMap& values) {
    QVector<QVariant> row(fields_.size());
    for (auto it = values.begin(); it != values.end(); ++it)
        row[requireField(it.key())] = it.value();
    beginInsertRows({}, rows_.size(), rows_.size());
    rows_.push_back(std::move(row));
    endInsertRows();
}

int Dataset::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.size();
}

int Dataset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fields_.size();
}

QVariant Dataset::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_[index.row()][index.column()];
}

bool Dataset::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_.contains(index.column()))
        return false;
    rows_[index.row()][index.column()] = value;
    emit dataChanged(index, index);
    return true;
}

QVariant Dataset::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < fields_.size())
        return fields_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags Dataset::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace db
