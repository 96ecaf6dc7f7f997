#include "db/Dataset.h"

#include "db/DbError.h"
#include "db/PostgresStatement.h"
#include "db/Query.h"
#include "db/SqliteStatement.h"

namespace db {

Dataset::Dataset(QObject* parent, Connection& connection)
    : QAbstractTableModel(parent), connection_(connection) {
    connection_.registerDataset(this);
}

Dataset::~Dataset() {
    connection_.unregisterDataset(this);
}

void Dataset::open() {
    if (sqlite3* native = SqliteStatement::handle(connection_)) {
        SqliteStatement statement(native, sql_, params_, connection_.dialect());
        load([&] { return statement.columnNames(); }, [&] { return statement.readInto(columns_); });
        return;
    }
    if (PGconn* native = PostgresStatement::handle(connection_)) {
        PostgresStatement statement(native, sql_, params_, connection_.dialect());
        load([&] { return statement.columnNames(); }, [&] { return statement.readInto(columns_); });
        return;
    }
    Query query(sql_, connection_);
    for (auto it = params_.begin(); it != params_.end(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
    loadFrom(query);
}

void Dataset::openTogether(const std::vector<Dataset*>& datasets) {
    if (datasets.empty())
        return;
    Connection& connection = datasets.front()->connection_;
    PGconn* native = PostgresStatement::handle(connection);
    if (!native || datasets.size() == 1) {
        for (Dataset* dataset : datasets)
            dataset->open();
        return;
    }
    std::vector<std::pair<QString, QVariantMap>> statements;
    for (Dataset* dataset : datasets) {
        Q_ASSERT(&dataset->connection_ == &connection);
        dataset->close();
        statements.emplace_back(dataset->sql_, dataset->params_);
    }
    const auto answers = PostgresStatement::runTogether(native, statements, connection.dialect());
    for (size_t i = 0; i < datasets.size(); ++i) {
        PostgresStatement& answer = *answers[i];
        datasets[i]->load([&] { return answer.columnNames(); },
                          [&] { return answer.readInto(datasets[i]->columns_); });
    }
}

void Dataset::clearRows() {
    for (DatasetColumn& column : columns_)
        column.clear();
    rows_ = 0;
    row_ = 0;
}

void Dataset::loadFrom(Query& query) {
    const Dialect& dialect = query.dialect();
    load(
        [&] {
            QStringList names;
            for (int c = 0; c < query.columnCount(); ++c)
                names << query.columnName(c);
            return names;
        },
        [&] {
            int rows = 0;
            while (query.next()) {
                for (size_t c = 0; c < columns_.size(); ++c)
                    columns_[c].appendRead(query.rawValue(int(c)), dialect);
                ++rows;
            }
            return rows;
        });
}

void Dataset::load(const std::function<QStringList()>& names, const std::function<int()>& rows) {
    beginResetModel();
    clearRows();
    try {
        fields_ = names();
        columns_.assign(size_t(fields_.size()), DatasetColumn());
        rows_ = rows();
    } catch (...) {
        clearRows();
        open_ = false;
        endResetModel();
        throw;
    }
    open_ = true;
    endResetModel();
    emit opened();
}

void Dataset::openEmpty(const QStringList& fields) {
    beginResetModel();
    clearRows();
    fields_.clear();
    for (const QString& f : fields)
        fields_ << f.toUpper();
    columns_.assign(size_t(fields_.size()), DatasetColumn());
    open_ = true;
    endResetModel();
}

void Dataset::close() {
    if (!open_)
        return;
    beginResetModel();
    clearRows();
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

int Dataset::fieldIndex(QLatin1StringView name) const {
    const qsizetype exact = fields_.indexOf(name);
    return exact >= 0 ? int(exact) : fieldIndex(QString(name));
}

int Dataset::found(int index, QAnyStringView name) const {
    if (index < 0)
        throw DbError("Campo não encontrado: " + name.toString());
    return index;
}

int Dataset::requireField(const QString& name) const {
    return found(fieldIndex(name), name);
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
    const DatasetColumn& column = columns_[size_t(requireField(field))];
    for (int r = 0; r < rows_; ++r) {
        const QVariant cell = column.value(r);
        if (cell == value || (cell.toString() == value.toString() && !value.isNull())) {
            row_ = r;
            return true;
        }
    }
    return false;
}

QVariant Dataset::field(const QString& name) const {
    return value(row_, name);
}

void Dataset::setField(const QString& name, const QVariant& value) {
    setValue(row_, name, value);
}

void Dataset::requireRow(int row) const {
    if (row < 0 || row >= rows_)
        throw DbError("Registro fora do conjunto de dados.");
}

int Dataset::requireCell(int row, const QString& name) const {
    const int column = requireField(name);
    requireRow(row);
    return column;
}

QVariant Dataset::value(int row, const QString& name) const {
    return columns_[size_t(requireCell(row, name))].value(row);
}

QVariant Dataset::value(int row, QLatin1StringView name) const {
    return value(row, found(fieldIndex(name), name));
}

QVariant Dataset::value(int row, int column) const {
    if (column < 0 || column >= int(columns_.size()))
        throw DbError(QString("Campo não encontrado: %1").arg(column));
    requireRow(row);
    return columns_[size_t(column)].value(row);
}

void Dataset::setValue(int row, const QString& name, const QVariant& value) {
    const int column = requireCell(row, name);
    columns_[size_t(column)].set(row, value);
    emit dataChanged(index(row, column), index(row, column));
}

void Dataset::appendRow(const QVariantMap& values) {
    std::vector<QVariant> row(size_t(fields_.size()));
    for (auto it = values.begin(); it != values.end(); ++it)
        row[size_t(requireField(it.key()))] = it.value();
    beginInsertRows({}, rows_, rows_);
    for (size_t c = 0; c < row.size(); ++c)
        columns_[c].append(row[c]);
    ++rows_;
    endInsertRows();
}

int Dataset::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int Dataset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fields_.size();
}

QVariant Dataset::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return columns_[size_t(index.column())].value(index.row());
}

bool Dataset::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_.contains(index.column()))
        return false;
    columns_[size_t(index.column())].set(index.row(), value);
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
