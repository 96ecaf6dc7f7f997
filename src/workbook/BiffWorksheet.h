#pragma once

#include "workbook/BiffSharedStrings.h"
#include "workbook/BiffStyles.h"

namespace shell::excel {

// The worksheet substream of the table, from its BOF to its EOF: bounds, column widths, the
// header row, the cells of every row and the window settings. Texts go to `strings`.
BiffStream biffWorksheet(const SheetData& sheet, const BiffStyles& styles,
                         BiffSharedStrings& strings);

} // namespace shell::excel
