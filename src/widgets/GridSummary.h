#pragma once

#include <QString>
#include <QVector>

namespace widgets {

class ColumnSet;

// A footer summary under a column: the count of the rows shown, or the sum of the column's
// numbers over them, written with a numeric mask ("Total:,0", "##,##0.00").
struct GridSummary {
    enum class Kind { Count, Sum };
    QString field;
    Kind kind = Kind::Count;
    QString format;

    double value(const ColumnSet& columns, int column, const QVector<int>& rows) const;
    QString text(const ColumnSet& columns, int column, const QVector<int>& rows) const;
};

} // namespace widgets
