#pragma once

#include "workbook/SheetData.h"

#include <QByteArray>

namespace shell::excel {

// The "Workbook" stream of a BIFF8 (Excel 97-2003) workbook with the table as its one sheet, in
// its two pieces: the workbook globals (fonts, formats, the sheet's entry, shared strings), then
// the worksheet. The globals come first in the stream but are written last (they hold the
// strings of the cells).
struct BiffWorkbook {
    QByteArray globals;
    QByteArray worksheet;
    qsizetype size() const { return globals.size() + worksheet.size(); }
};
BiffWorkbook biffWorkbook(const SheetData& sheet);

} // namespace shell::excel
