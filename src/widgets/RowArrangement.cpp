/*
 * Decides which source rows are shown and in what order. arrange filters the rows, sorts them by
 * group and then by sort column, cuts the sorted list into groups and last records where each row
 * landed. Each step reads what an earlier one left in rows_ or groups_, so the order of the calls
 * matters. The sort compares keys that SortKeys reads once per row, not the cell values
 * themselves.
 */
#include "widgets/RowArrangement.h"

#include "text/Formato.h"
#include "widgets/ColumnSet.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace widgets {

namespace {

// Comparable keys of one column for the rows being arranged: nulls first, then numbers and
// dates by value, then texts in Portuguese collation ignoring case.
class SortKeys {
  public:
    // The arrays are sized by rowCount and indexed by source row, so compare takes row numbers
    // directly; rows not in the list stay Null.
    SortKeys(const ColumnSet& columns, int column, const QVector<int>& rows, int rowCount)
        : kind_(rowCount, Null), number_(rowCount, 0), text_(rowCount, -1) {
        QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (int row : rows)
            read(columns.value(row, column), row, collator);
    }

    int compare(int a, int b) const {
        if (kind_[a] != kind_[b])
            return kind_[a] < kind_[b] ? -1 : 1;
        if (kind_[a] == Number)
            return number_[a] < number_[b] ? -1 : (number_[b] < number_[a] ? 1 : 0);
        if (kind_[a] == Text)
            return texts_[text_[a]].compare(texts_[text_[b]]);
        return 0;
    }

  private:
    // The order here is the sort order between kinds.
    enum Kind : char { Null, Number, Text };

    void read(const QVariant& value, int row, const QCollator& collator) {
        if (!value.isValid() || value.isNull())
            return;
        // Dates become milliseconds and share the Number kind. Strings stay texts even when they
        // hold digits, so "10" sorts before "9".
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
            kind_[row] = Number;
            number_[row] = double(value.toDateTime().toMSecsSinceEpoch());
        } else if (const auto number = shell::numberOf(value);
                   number && value.typeId() != QMetaType::QString) {
            kind_[row] = Number;
            number_[row] = *number;
        } else {
            kind_[row] = Text;
            text_[row] = int(texts_.size());
            texts_.push_back(collator.sortKey(value.toString()));
        }
    }

    QVector<char> kind_;
    QVector<double> number_;
    QVector<int> text_;
    std::vector<QCollatorSortKey> texts_;
};

} // namespace

QVector<int> RowArrangement::filtered(const ColumnSet& columns, int rowCount,
                                      const RowCriteria& c) const {
    QVector<int> rows;
    rows.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        bool shown = true;
        for (auto it = c.filters.begin(); shown && it != c.filters.end(); ++it)
            shown = columns.text(r, it.key()).contains(it.value(), Qt::CaseInsensitive);
        if (shown)
            rows << r;
    }
    return rows;
}

void RowArrangement::arrange(const ColumnSet& columns, int rowCount, const RowCriteria& c) {
    rows_ = filtered(columns, rowCount, c);
    grouped_ = c.groupColumn >= 0;
    const bool sorted = c.sortColumn >= 0;
    if (grouped_ || sorted) {
        // Without grouping the keys are built over no rows, so column 0 merely fills the argument
        // and is not read.
        const SortKeys groupKeys(columns, grouped_ ? c.groupColumn : 0,
                                 grouped_ ? rows_ : QVector<int>(), rowCount);
        const SortKeys sortKeys(columns, sorted ? c.sortColumn : 0, sorted ? rows_ : QVector<int>(),
                                rowCount);
        // Groups run ascending unless the sort column is the grouping column itself: grouping by 1
        // and sorting by 2 descending reverses the rows inside each group, not the groups.
        const bool groupDescending =
            c.sortColumn == c.groupColumn && c.sortOrder == Qt::DescendingOrder;
        const bool descending = c.sortOrder == Qt::DescendingOrder;
        // Stable, so rows with equal keys keep their source order in either direction.
        std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) {
            if (const int g = grouped_ ? groupKeys.compare(a, b) : 0)
                return groupDescending ? g > 0 : g < 0;
            if (const int s = sorted ? sortKeys.compare(a, b) : 0)
                return descending ? s > 0 : s < 0;
            return false;
        });
    }
    groups_.clear();
    if (grouped_)
        buildGroups(columns, c.groupColumn);
    indexPlaces(rowCount);
}

void RowArrangement::buildGroups(const ColumnSet& columns, int groupColumn) {
    for (int row : rows_) {
        const QString text = columns.text(row, groupColumn);
        // Only the last group is compared, so rows_ must already be sorted by the grouping column.
        if (groups_.isEmpty() || groups_.last().text != text)
            groups_.push_back({text, {}});
        groups_.last().rows << row;
    }
}

void RowArrangement::indexPlaces(int rowCount) {
    // The reset leaves index -1 for rows the filters dropped.
    places_.fill(Place{}, rowCount);
    if (!grouped_) {
        for (int i = 0; i < rows_.size(); ++i)
            places_[rows_[i]] = {-1, i};
        return;
    }
    for (int g = 0; g < groups_.size(); ++g)
        for (int i = 0; i < groups_[g].rows.size(); ++i)
            places_[groups_[g].rows[i]] = {g, i};
}

void RowArrangement::append(int sourceRow) {
    if (places_.size() <= sourceRow)
        places_.resize(sourceRow + 1);
    // The index is the size before the row is added: after 5 rows the new one gets 5. groups_ is
    // not touched.
    places_[sourceRow] = {-1, int(rows_.size())};
    rows_ << sourceRow;
}

} // namespace widgets
