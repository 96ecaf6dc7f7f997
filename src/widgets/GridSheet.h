#pragma once

#include "workbook/SheetData.h"

#include <QVector>

namespace widgets {

class ColumnSet;

// The sheet of a grid: the given columns (with their widths in pixels) over the given rows,
// numbers as numbers, dates as dates, the rest as the text the grid shows.
shell::SheetData sheetOf(const ColumnSet& columns, const QVector<int>& shown,
                         const QVector<int>& widths, const QVector<int>& rows);

} // namespace widgets
