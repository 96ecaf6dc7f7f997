/*
 * Builds a one-sheet workbook in two passes that share the styles and the string table. The
 * worksheet goes first because writing its cells fills the table that the globals then store. The
 * sheet's position is known only once the globals are complete, so its field is patched at the
 * end.
 */
#include "workbook/BiffWorkbook.h"

#include "workbook/BiffRecords.h"
#include "workbook/BiffSharedStrings.h"
#include "workbook/BiffStyles.h"
#include "workbook/BiffWorksheet.h"
#include "workbook/SheetRules.h"

namespace shell::excel {

namespace {

constexpr qsizetype recordHeader = 4;

// Writes the globals substream; gives the stream position of the sheet's BOF position field.
qsizetype writeGlobals(BiffStream& out, const SheetData& sheet, const BiffStyles& styles,
                       const BiffSharedStrings& strings) {
    out.record(biff::Bof, bofRecord(biff::GlobalsSubstream));
    out.record(biff::CodePage, codePageRecord());
    out.record(biff::Window1, window1Record());
    out.record(biff::DateMode, dateModeRecord());
    styles.write(out);
    // Taken before the record is added: the field is the first of its payload, just past the four
    // header bytes.
    const qsizetype sheetPosition = out.size() + recordHeader;
    out.record(biff::BoundSheet, boundSheetRecord(sheetNameOf(sheet)));
    strings.write(out);
    out.record(biff::Eof, {});
    return sheetPosition;
}

} // namespace

BiffWorkbook biffWorkbook(const SheetData& sheet) {
    const BiffStyles styles(sheet);
    BiffSharedStrings strings;
    const BiffStream worksheet = biffWorksheet(sheet, styles, strings);
    BiffStream globals;
    const qsizetype sheetPosition = writeGlobals(globals, sheet, styles, strings);
    // The worksheet follows the globals directly, so their length is its start.
    globals.putU32At(sheetPosition, quint32(globals.size()));
    return {globals.bytes(), worksheet.bytes()};
}

} // namespace shell::excel
