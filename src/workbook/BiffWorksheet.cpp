/*
 * Turns the table into worksheet records: column settings and bounds, then the captions in row 0
 * and the data below. Each value becomes a cell by its column's type, and the cell's kind picks
 * the record. Texts are entered in the shared table on the way and only their index is stored, so
 * this must run before that table is written. The styles must come from the same sheet, as their
 * formats are looked up by column number.
 */
#include "workbook/BiffWorksheet.h"

#include "workbook/BiffRecords.h"
#include "workbook/SheetCells.h"

namespace shell::excel {

namespace {

constexpr qsizetype bytesPerCell = 14; // the record header and a number or string reference

// Writes the cell records of one sheet.
class CellWriter {
  public:
    CellWriter(BiffStream& out, BiffSharedStrings& strings) : out_(out), strings_(strings) {}

    void write(quint16 row, quint16 column, quint16 xf, const Cell& cell) {
        switch (cell.kind) {
        // Gets no record at all, so neither the stream nor the string table grows.
        case Cell::Kind::Blank:
            break;
        case Cell::Kind::Number:
        case Cell::Kind::Date:
            writeNumber(row, column, xf, cell.number);
            break;
        case Cell::Kind::Text:
            writeLabelSstCell(out_, row, column, xf, strings_.indexOf(cell.text));
            break;
        }
    }

  private:
    void writeNumber(quint16 row, quint16 column, quint16 xf, double value) {
        // The shorter RK form is tried first; a value it cannot hold falls back to a full double.
        if (const auto rk = rkValue(value))
            writeRkCell(out_, row, column, xf, *rk);
        else
            writeNumberCell(out_, row, column, xf, value);
    }

    BiffStream& out_;
    BiffSharedStrings& strings_;
};

void writeColumnWidths(BiffStream& out, const SheetData& sheet, const BiffStyles& styles) {
    for (int c = 0; c < sheet.columns.size(); ++c)
        out.record(biff::ColInfo, colInfoRecord(quint16(c), widthOf(sheet, c), styles.cellXf(c)));
}

void writeHeader(CellWriter& cells, const SheetData& sheet, const BiffStyles& styles) {
    for (int c = 0; c < sheet.columns.size(); ++c) {
        const QString& caption = sheet.columns[c].caption;
        if (!caption.isEmpty())
            cells.write(0, quint16(c), styles.headerXf(), {Cell::Kind::Text, 0, caption});
    }
}

void writeRows(CellWriter& cells, const SheetData& sheet, const BiffStyles& styles) {
    QVector<QVariant> values;
    for (qsizetype r = 0; r < sheet.rowCount(); ++r) {
        // One buffer serves all rows; a row with fewer values than columns ends in blank cells.
        sheet.rowValues(r, values);
        for (int c = 0; c < sheet.columns.size(); ++c) {
            const Cell cell = cellOf(sheet.columns[c], valueAt(values, c));
            cells.write(quint16(r + 1), quint16(c), styles.cellXf(c), cell);
        }
    }
}

} // namespace

BiffStream biffWorksheet(const SheetData& sheet, const BiffStyles& styles,
                         BiffSharedStrings& strings) {
    BiffStream out;
    // Only an estimate to limit reallocation: 100 rows of 5 columns reserve 101 * 5 * 14 = 7070
    // bytes.
    out.reserve((sheet.rowCount() + 1) * sheet.columns.size() * bytesPerCell);
    out.record(biff::Bof, bofRecord(biff::WorksheetSubstream));
    writeColumnWidths(out, sheet, styles);
    out.record(biff::Dimensions,
               dimensionsRecord(quint32(sheet.rowCount() + 1), quint16(sheet.columns.size())));
    CellWriter cells(out, strings);
    writeHeader(cells, sheet, styles);
    writeRows(cells, sheet, styles);
    out.record(biff::Window2, window2Record());
    out.record(biff::Eof, {});
    return out;
}

} // namespace shell::excel
