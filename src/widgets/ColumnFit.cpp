#include "widgets/ColumnFit.h"

#include "text/Formato.h"
#include "widgets/ColumnSet.h"

#include <QVector>

namespace widgets {

// Every row of a short list; of a long one, rows spread evenly from the first to the last.
QVector<int> ColumnFit::sample() const {
    QVector<int> rows;
    const int count = std::min(rows_, kSampleRows);
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << int(qint64(i) * rows_ / count);
    return rows;
}

bool ColumnFit::holdsText(int column, const QVector<int>& rows) const {
    for (int row : rows) {
        const QVariant v = columns_.value(row, column);
        if (!v.isNull() && v.isValid())
            return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
    }
    return false;
}

// The rows whose text is the widest a number or date column shows: the largest and the
// smallest number (a sign takes room too), and the first date (every date has the same
// shape). One pass over the values, without writing them.
QVector<int> ColumnFit::widestNumberOrDate(int column) const {
    int largest = -1, smallest = -1, dated = -1;
    double high = 0, low = 0;
    for (int row = 0; row < rows_; ++row) {
        const QVariant v = columns_.value(row, column);
        if (v.isNull() || !v.isValid())
            continue;
        if (const auto number = shell::numberOf(v)) {
            if (largest < 0 || *number > high)
                largest = row, high = *number;
            if (smallest < 0 || *number < low)
                smallest = row, low = *number;
        } else if (dated < 0) {
            dated = row;
        }
    }
    QVector<int> rows;
    for (int row : {largest, smallest, dated})
        if (row >= 0)
            rows << row;
    return rows;
}

int ColumnFit::widestText(int column, const QVector<int>& rows) const {
    int widest = 0;
    for (int row : rows)
        widest = std::max(widest, cells_.horizontalAdvance(columns_.text(row, column)));
    return widest;
}

int ColumnFit::width(int column, int headerWidth) const {
    const QVector<int> rows = sample();
    int content = widestText(column, rows);
    if (holdsText(column, rows))
        content = std::min(content, cells_.averageCharWidth() * kTextCapChars);
    else
        content = std::max(content, widestText(column, widestNumberOrDate(column)));
    return std::max(headerWidth, content + padding_);
}

} // namespace widgets
