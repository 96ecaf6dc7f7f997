#pragma once

#include "workbook/SheetData.h"

#include <QDateTime>

namespace shell::excel {

// The longest text a workbook cell holds.
constexpr int maxTextLength = 32767;

// What a workbook stores for one value of a column: nothing, a number, a date (as Excel's serial
// day) or a text.
struct Cell {
    enum class Kind { Blank, Number, Date, Text };
    Kind kind = Kind::Blank;
    double number = 0;
    QString text;
};

// The cell for `value` in `column`: the column's type decides; a value that does not convert
// (a text in a number column, a date before 1900) is kept as its text.
Cell cellOf(const SheetColumn& column, const QVariant& value);

// The value of a row for a column; null when the row is shorter.
const QVariant& valueAt(const QVector<QVariant>& row, int column);

// Excel's serial day (1900 date system, time as the fraction of the day); 0 before 1 March 1900,
// where Excel's calendar differs from the real one.
double excelSerial(const QDateTime& moment);

// The number format of the column's cells (dates get "dd/mm/yyyy" or "dd/mm/yyyy hh:mm:ss");
// empty for Excel's general format.
QString numberFormatOf(const SheetColumn& column);

// The column's width in characters: its own, or one fitted to the caption and the first rows.
double widthOf(const SheetData& sheet, int column);

} // namespace shell::excel
