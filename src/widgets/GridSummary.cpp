/*
 * Works out a footer's figure as a row count or a sum, then writes it with the mask, or with
 * formatValue when the mask is empty.
 */
#include "widgets/GridSummary.h"

#include "text/Formato.h"
#include "widgets/ColumnSet.h"

namespace widgets {

double GridSummary::value(const ColumnSet& columns, int column, const QVector<int>& rows) const {
    if (kind == Kind::Count)
        return rows.size();
    double sum = 0;
    // A value that yields no number adds 0.
    for (int row : rows)
        sum += shell::numberOf(columns.value(row, column)).value_or(0);
    return sum;
}

QString GridSummary::text(const ColumnSet& columns, int column, const QVector<int>& rows) const {
    const double v = value(columns, column, rows);
    return format.isEmpty() ? shell::formatValue(v) : shell::formatFloat(format, v);
}

} // namespace widgets
