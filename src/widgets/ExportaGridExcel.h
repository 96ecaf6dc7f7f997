#pragma once

#include "workbook/SheetData.h"

#include <QString>

namespace widgets {

// Asks where to save a grid as a workbook (.xlsx or .xls); confirms replacing an existing file.
// Empty when the person cancels or keeps the existing file.
QString EscolheArquivoExcel();

// Saves every row of a grid (groups expanded, cells in their native types) to the workbook the
// person chooses, in the format of its extension, then says so. Stops silently when no file is
// chosen; raises shell::Erro for an extension other than .xls or .xlsx, before writing anything.
void ExportaGridExcel(const shell::SheetData& grid);

} // namespace widgets
