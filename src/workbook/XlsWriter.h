#pragma once

#include "workbook/SheetData.h"

namespace shell {

// Writes the table as an Excel 97-2003 workbook (.xls: BIFF8 records in a compound file) with one
// sheet: a bold header row with the captions, then the rows in native cell types. Raises
// shell::Erro, before writing anything, for a table beyond the format's 65 536 rows or 256
// columns, and when the file cannot be written.
void writeXls(const QString& path, const SheetData& sheet);

} // namespace shell
