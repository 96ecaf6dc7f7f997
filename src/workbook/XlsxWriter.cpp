/*
 * Builds an .xlsx file with libxlsxwriter. The size check comes first, then the workbook is
 * created, the header and rows are put into its single sheet, and closing it produces the file.
 * Formats belong to the workbook and are shared between columns, so they must not be used once it
 * is closed.
 */
#include "workbook/XlsxWriter.h"

#include "shell/Textos.h"
#include "workbook/SheetCells.h"
#include "workbook/SheetRules.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

namespace shell {

namespace {

using excel::Cell;

const excel::SheetLimits xlsxLimits{QStringLiteral("XLSX"), 1048576, 16384};

// The formats of one workbook: the bold header and one number format per distinct format text.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
    }

    lxw_format* header() const { return header_; }

    // Null for Excel's general format.
    lxw_format* numberFormat(const QString& text) {
        if (text.isEmpty())
            return nullptr;
        // operator[] adds a null entry for a new text, and the reference lets the assignment below
        // fill it in place. Two columns with "#,##0.00" thus share one format.
        lxw_format*& format = byText_[text];
        if (!format) {
            format = workbook_add_format(book_);
            format_set_num_format(format, text.toUtf8().constData());
        }
        return format;
    }

  private:
    lxw_workbook* book_;
    lxw_format* header_ = nullptr;
    QHash<QString, lxw_format*> byText_;
};

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const Cell& cell,
               lxw_format* format) {
    switch (cell.kind) {
    case Cell::Kind::Blank:
        // Nothing is written, so an empty value leaves no cell behind, not even a formatted one.
        break;
    case Cell::Kind::Number:
    case Cell::Kind::Date:
        // Excel keeps a date as a number; only the column's format makes it look like one.
        worksheet_write_number(sheet, row, col, cell.number, format);
        break;
    case Cell::Kind::Text:
        worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(), nullptr);
        break;
    }
}

void writeHeader(lxw_worksheet* sheet, const SheetData& data, Formats& formats) {
    for (int c = 0; c < data.columns.size(); ++c) {
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), excel::widthOf(data, c), nullptr);
        const QByteArray caption = data.columns[c].caption.toUtf8();
        worksheet_write_string(sheet, 0, lxw_col_t(c), caption.constData(), formats.header());
    }
}

void writeRows(lxw_worksheet* sheet, const SheetData& data, Formats& formats) {
    QVector<lxw_format*> columnFormats;
    // Resolved once per column, so the loop over the rows needs no lookup by text.
    for (const SheetColumn& column : data.columns)
        columnFormats.append(formats.numberFormat(excel::numberFormatOf(column)));
    QVector<QVariant> values;
    for (qsizetype r = 0; r < data.rowCount(); ++r) {
        data.rowValues(r, values);
        for (int c = 0; c < data.columns.size(); ++c) {
            const Cell cell = excel::cellOf(data.columns[c], excel::valueAt(values, c));
            // Row 0 is the header, so data row 0 lands on sheet row 1. The casts cannot overflow
            // because checkFits has bounded both counts.
            writeCell(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell, columnFormats[c]);
        }
    }
}

} // namespace

void writeXlsx(const QString& path, const SheetData& sheet) {
    excel::checkFits(sheet, xlsxLimits);
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        excel::failToWrite(path, shell::tr("sem memória para montar a planilha"));
    const QByteArray name = excel::sheetNameOf(sheet).toUtf8();
    lxw_worksheet* worksheet = workbook_add_worksheet(book, name.constData());
    Formats formats(book);
    writeHeader(worksheet, sheet, formats);
    writeRows(worksheet, sheet, formats);
    // Closing writes the file and frees the workbook even when it fails, so book and the formats
    // are not touched after this call.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        excel::failToWrite(path, QString::fromUtf8(lxw_strerror(result)));
}

} // namespace shell
