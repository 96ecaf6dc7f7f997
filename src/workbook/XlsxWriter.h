#pragma once

#include "workbook/SheetData.h"

namespace shell {

// Writes the table as an Open XML workbook (.xlsx) with one sheet: a bold header row with the
// captions, then the rows in native cell types. Raises shell::Erro when the table does not fit or
// the file cannot be written.
void writeXlsx(const QString& path, const SheetData& sheet);

} // namespace shell
