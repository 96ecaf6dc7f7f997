#pragma once

#include "workbook/SheetData.h"

#include <QByteArray>

namespace shell::excel {

// The "Workbook" stream of a BIFF8 (Excel 97-2003) workbook with the table as its one sheet: the
// workbook globals (fonts, formats, the sheet's entry, shared strings), then the worksheet.
QByteArray biffWorkbook(const SheetData& sheet);

} // namespace shell::excel
