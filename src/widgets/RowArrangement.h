#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <Qt>

namespace widgets {

class ColumnSet;

// What decides the rows a grid shows: a text per filtered column (contained in the cell's
// text, ignoring case; all must match), the sort column and order, the grouping column.
struct RowCriteria {
    QHash<int, QString> filters;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int groupColumn = -1;

    bool isIdentity() const { return filters.isEmpty() && sortColumn < 0 && groupColumn < 0; }
};

// The source rows a grid shows, in display order, and their groups when grouped.
class RowArrangement {
  public:
    struct Group {
        QString text; // the grouping column's text of its rows
        QVector<int> rows;
    };
    struct Place {
        int group = -1; // -1 when not grouped
        int index = -1; // in the group, or in the flat list; -1 when the row is not shown
    };

    void arrange(const ColumnSet& columns, int rowCount, const RowCriteria& criteria);
    // Adds a new source row at the end (only when the criteria are the identity).
    void append(int sourceRow);

    bool grouped() const { return grouped_; }
    const QVector<int>& rows() const { return rows_; } // groups expanded
    const QVector<Group>& groups() const { return groups_; }
    Place placeOf(int sourceRow) const { return places_.value(sourceRow); }

  private:
    QVector<int> filtered(const ColumnSet& columns, int rowCount, const RowCriteria& c) const;
    void buildGroups(const ColumnSet& columns, int groupColumn);
    void indexPlaces(int rowCount);

    bool grouped_ = false;
    QVector<int> rows_;
    QVector<Group> groups_;
    QVector<Place> places_;
};

} // namespace widgets
