#pragma once

#include "workbook/SheetData.h"

namespace shell::excel {

// How much one sheet of a workbook format holds; the header row counts as a row.
struct SheetLimits {
    QString format; // "XLS", "XLSX"
    int maxRows;
    int maxColumns;
};

// Raises shell::Erro when the table does not fit in one sheet of the format.
void checkFits(const SheetData& sheet, const SheetLimits& limits);

// The sheet's name made acceptable to Excel: no []:*?/\ characters, at most 31 characters,
// "Plan1" when nothing is left.
QString sheetNameOf(const SheetData& sheet);

// Raises shell::Erro for a workbook that could not be written to `path`.
[[noreturn]] void failToWrite(const QString& path, const QString& reason);

} // namespace shell::excel
