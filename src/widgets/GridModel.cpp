/*
 * Maps a two-level tree onto the dataset's rows without node objects: an index's internal id is 0
 * for top-level rows (group headings, or data rows when flat) and the group number + 1 for rows
 * inside a group. Dataset signals enter through sourceReset, sourceRowsInserted and
 * sourceDataChanged, while changes of filter, sort or group go through rearrange. Lookups
 * translate between view positions and source rows by way of arrangement_, which is computed from
 * columns_ and criteria_, so these three have to be kept in step.
 */
#include "widgets/GridModel.h"

#include "db/Dataset.h"
#include "shell/Textos.h"

#include <QFont>

namespace widgets {

GridModel::GridModel(QObject* parent) : QAbstractItemModel(parent) {}

void GridModel::setDataset(db::Dataset* dataset) {
    // Signals of the previous dataset must stop before the pointer changes, or its later resets
    // and edits would be applied to the new one's rows.
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset) {
        connect(dataset, &QAbstractItemModel::modelReset, this, &GridModel::sourceReset);
        connect(dataset, &QAbstractItemModel::rowsRemoved, this, &GridModel::sourceReset);
        connect(
            dataset, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { sourceRowsInserted(first, last); });
        connect(dataset, &QAbstractItemModel::dataChanged, this, &GridModel::sourceDataChanged);
        // A dataset usually dies with its window, while the widgets around the grid are
        // being torn down: forget it without relaying out anything.
        connect(dataset, &QObject::destroyed, this, [this] {
            dataset_ = nullptr;
            columns_.forgetDataset();
        });
    }
    sourceReset();
}

// The declared captions are Portuguese; the grid shows them in the interface language.
void GridModel::setColumns(const QVector<GridColumn>& columns) {
    declared_ = columns;
    for (GridColumn& c : declared_)
        c.caption = shell::traduzir(c.caption);
    sourceReset();
}

void GridModel::setColumn(int column, const GridColumn& declaration) {
    // Field and mark are left as they are; the remaining settings are overwritten, so a caller
    // changing one of them starts from a copy of the current column.
    GridColumn& c = columns_.at(column);
    c.caption = declaration.caption;
    c.visible = declaration.visible;
    c.format = declaration.format;
    c.width = declaration.width;
    c.alignment = declaration.alignment;
    c.filterable = declaration.filterable;
    c.movable = declaration.movable;
    // sourceReset resolves the columns from declared_ again, so the change is stored there too or
    // the next reset would undo it. A column past the declared ones has no entry to update.
    if (column < declared_.size())
        declared_[column] = c;
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

int GridModel::sourceRowCount() const {
    return dataset_ ? dataset_->rowCount() : 0;
}

void GridModel::sourceReset() {
    beginResetModel();
    // The columns are resolved first because the criteria refer to them by position and the
    // arrangement reads both. With 5 columns left, a filter on column 7 is erased and a sort on
    // column 6 becomes -1, before arrange could use either.
    columns_.resolve(dataset_, declared_);
    for (auto it = criteria_.filters.begin(); it != criteria_.filters.end();)
        it = it.key() < columns_.count() ? std::next(it) : criteria_.filters.erase(it);
    if (criteria_.sortColumn >= columns_.count())
        criteria_.sortColumn = -1;
    if (criteria_.groupColumn >= columns_.count())
        criteria_.groupColumn = -1;
    arrangement_.arrange(columns_, sourceRowCount(), criteria_);
    knownRows_ = sourceRowCount();
    endResetModel();
    emit arranged();
}

void GridModel::sourceRowsInserted(int first, int last) {
    // Only rows added at the very end keep the existing numbering. With 10 known rows, an insert
    // of 10 to 12 is an append and leaves 13 known; an insert at 4 renumbers the rows behind it
    // and needs a full reset.
    if (first != knownRows_) {
        sourceReset(); // rows moved: source rows no longer name the same records
        return;
    }
    // Under a filter, sort or grouping the new rows may land anywhere or stay hidden, so no
    // contiguous insert range can be announced. With identity criteria the view row equals the
    // source row, and first and last serve for both.
    if (!criteria_.isIdentity()) {
        rearrange();
        return;
    }
    beginInsertRows({}, first, last);
    for (int r = first; r <= last; ++r)
        arrangement_.append(r);
    knownRows_ = last + 1;
    endInsertRows();
    emit arranged();
}

void GridModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    const int lastColumn = columns_.count() - 1;
    if (lastColumn < 0)
        return;
    if (rowCount() == 0)
        return;
    // A change spanning 258 rows or more is announced as whole ranges instead of row by row. A
    // dataChanged range has a single parent, so the top level gets one signal and each group
    // another for its rows.
    if (bottomRight.row() - topLeft.row() > 256) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn));
        for (int g = 0; arrangement_.grouped() && g < arrangement_.groups().size(); ++g)
            emit dataChanged(
                index(0, 0, groupIndex(g)),
                index(arrangement_.groups()[g].rows.size() - 1, lastColumn, groupIndex(g)));
    } else {
        // Rows filtered out have no index and are skipped. The signal covers the full row because
        // the colour rule applies to whole rows. The row keeps its place even if its new value
        // would sort or filter differently, until something rearranges the model.
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
            if (const QModelIndex i = indexOfSourceRow(r); i.isValid())
                emit dataChanged(i, i.siblingAtColumn(lastColumn));
    }
    emit contentChanged();
}

// Recomputes the order as a layout change and carries the persistent indexes over. The
// layoutAboutToBeChanged signal comes before the list is read, since views may create persistent
// indexes in response to it.
void GridModel::rearrange() {
    emit layoutAboutToBeChanged();
    struct Key {
        int sourceRow;
        QString group;
        int column;
    };
    const QModelIndexList before = persistentIndexList();
    QVector<Key> keys;
    keys.reserve(before.size());
    // These keys are taken while the old arrangement is still in place, as sourceRow and groupText
    // read it. A data row is remembered by its source row, a group by its text, because group
    // numbers shift: if a filter removes group 0, the former group 1 becomes 0.
    for (const QModelIndex& i : before)
        keys.push_back({sourceRow(i), isGroupRow(i) ? groupText(i.row()) : QString(), i.column()});
    arrangement_.arrange(columns_, sourceRowCount(), criteria_);
    knownRows_ = sourceRowCount();
    QHash<QString, int> groups;
    for (int g = 0; g < arrangement_.groups().size(); ++g)
        groups.insert(arrangement_.groups()[g].text, g);
    // This list must match the old one position by position. A row now filtered out, or a group
    // that no longer exists, yields an invalid index, which invalidates the persistent index held
    // by the view.
    QModelIndexList after;
    after.reserve(before.size());
    for (const Key& k : keys) {
        const int g = groups.value(k.group, -1);
        after << (k.sourceRow >= 0
                      ? indexOfSourceRow(k.sourceRow, k.column)
                      : (g >= 0 ? createIndex(g, k.column, quintptr(0)) : QModelIndex()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit arranged();
}

void GridModel::setFilter(int column, const QString& text) {
    const QString trimmed = text.trimmed();
    // Comparing trimmed text avoids a rearrange when only outer spaces changed. A column without a
    // filter reads as an empty string, so blank text there also returns early.
    if (trimmed == criteria_.filters.value(column))
        return;
    if (trimmed.isEmpty())
        criteria_.filters.remove(column);
    else
        criteria_.filters.insert(column, trimmed);
    rearrange();
}

void GridModel::clearFilters() {
    if (criteria_.filters.isEmpty())
        return;
    criteria_.filters.clear();
    rearrange();
}

void GridModel::sort(int column, Qt::SortOrder order) {
    // A column past the end becomes -1, the same value sourceReset uses when a sort column
    // disappears; a negative column passes through unchanged.
    criteria_.sortColumn = column < columns_.count() ? column : -1;
    criteria_.sortOrder = order;
    rearrange();
}

void GridModel::setGroupColumn(int column) {
    criteria_.groupColumn = column < columns_.count() ? column : -1;
    rearrange();
}

void GridModel::setColorRule(ColorRule rule) {
    colorRule_ = std::move(rule);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QColor GridModel::rowColor(int sourceRow) const {
    return colorRule_ ? colorRule_(sourceRow) : QColor();
}

void GridModel::setMark(int sourceRow, bool marked) {
    // No signal is sent from here: views learn of the new mark through the dataset's own
    // dataChanged, relayed by sourceDataChanged.
    if (columns_.markColumn() >= 0 && dataset_)
        dataset_->setValue(sourceRow, columns_.at(columns_.markColumn()).field, marked ? 1 : 0);
}

bool GridModel::isGroupRow(const QModelIndex& index) const {
    // Id 0 alone is ambiguous, as flat data rows carry it too; the grouped test tells them apart.
    return index.isValid() && arrangement_.grouped() && index.internalId() == 0;
}

int GridModel::sourceRow(const QModelIndex& index) const {
    if (!index.isValid())
        return -1;
    if (!arrangement_.grouped())
        return arrangement_.rows().value(index.row(), -1);
    if (index.internalId() == 0)
        return -1;
    // For row 5 of group 2 the internal id is 3, so this reads groups()[2].rows at 5; a row out of
    // range gives -1.
    return arrangement_.groups()[int(index.internalId()) - 1].rows.value(index.row(), -1);
}

QModelIndex GridModel::indexOfSourceRow(int sourceRow, int column) const {
    const RowArrangement::Place place = arrangement_.placeOf(sourceRow);
    if (place.index < 0)
        return {};
    // Reverses sourceRow. The id is the group number plus one, so a place in the flat list needs
    // group -1 to get the top-level id 0.
    return createIndex(place.index, column, quintptr(place.group + 1));
}

QModelIndex GridModel::groupIndex(int group) const {
    return createIndex(group, 0, quintptr(0));
}

QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const {
    // The bounds check depends on the parent, since it calls rowCount for it: a data row has no
    // children, so asking for one gives an invalid index.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, quintptr(parent.isValid() ? parent.row() + 1 : 0));
}

QModelIndex GridModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // The parent is given in column 0, in line with rowCount, which reports children for that
    // column alone.
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return arrangement_.grouped() ? arrangement_.groups().size() : arrangement_.rows().size();
    if (isGroupRow(parent) && parent.column() == 0)
        return arrangement_.groups()[parent.row()].rows.size();
    return 0;
}

int GridModel::columnCount(const QModelIndex&) const {
    return columns_.count();
}

QString GridModel::groupText(int group) const {
    return arrangement_.groups().value(group).text;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (!isGroupRow(index))
        return cellData(sourceRow(index), index.column(), role);
    // A group heading reads like "City: Rome (12)": caption, group text and number of rows. An
    // empty caption falls back to the field name, and the heading is the same whichever column is
    // asked for.
    if (role == Qt::DisplayRole) {
        const GridColumn& c = columns_.at(criteria_.groupColumn);
        const auto& group = arrangement_.groups()[index.row()];
        return QString("%1: %2 (%3)")
            .arg(c.caption.isEmpty() ? c.field : c.caption, group.text)
            .arg(group.rows.size());
    }
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant GridModel::cellData(int sourceRow, int column, int role) const {
    if (sourceRow < 0)
        return {};
    const bool mark = column == columns_.markColumn();
    switch (role) {
    case Qt::DisplayRole:
        // The mark column gives no text, otherwise its 1 or 0 would appear beside the check box.
        return mark ? QVariant() : QVariant(columns_.text(sourceRow, column));
    case Qt::EditRole:
        return columns_.value(sourceRow, column);
    case Qt::CheckStateRole:
        // An empty variant, unlike Unchecked, tells the delegate that the cell has no check box at
        // all.
        if (!mark)
            return {};
        return columns_.isMarked(sourceRow) ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
        if (const QColor color = rowColor(sourceRow); color.isValid())
            return color;
        return {};
    case Qt::TextAlignmentRole:
        return int(columns_.alignment(sourceRow, column));
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Group rows have no source row and are refused, as is every role but the check state. A
    // partially checked value is written as unticked.
    if (role != Qt::CheckStateRole || index.column() != columns_.markColumn() ||
        sourceRow(index) < 0)
        return false;
    setMark(sourceRow(index), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // GridDelegate recognises mark cells by this flag, so it must stay off for group rows and
    // other columns.
    if (!isGroupRow(index) && index.column() == columns_.markColumn())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// A new caption for a column (the text is shown as given).
bool GridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                              int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.count() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Working on a copy keeps the other settings. setColumn then stores the caption and emits
    // headerDataChanged, so nothing is emitted here.
    GridColumn declaration = columns_.at(section);
    declaration.caption = value.toString();
    setColumn(section, declaration);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.count())
        return {};
    if (role == Qt::DisplayRole)
        return columns_.at(section).caption;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return {};
}

} // namespace widgets
