/*
 * Writes sheets with the xls and xlsx writers and reads them back with a separate reader, so that
 * both formats must yield the same cells. The `WorkbookFormat` tests run once for each entry of
 * `formats`: the fixture picks the writer and the extension from the parameter, and `writeAndRead`
 * does the round trip in a temporary directory. The `WorkbookLimits` tests call the writers
 * directly, because the size limits differ between the formats.
 */
#include "support/WorkbookReader.h"

#include "shell/Erro.h"
#include "workbook/XlsWriter.h"
#include "workbook/XlsxWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using shell::SheetColumn;
using shell::SheetData;
using Type = SheetColumn::Type;

namespace {

struct Format {
    const char* extension;
    std::function<void(const QString&, const SheetData&)> write;
};

// GoogleTest finds this by argument-dependent lookup and prints the extension in its messages;
// without it a failing parameter would appear as raw bytes.
void PrintTo(const Format& format, std::ostream* out) {
    *out << format.extension;
}

// The result ends the test's name, as in `KeepsNativeCellTypesHeaderAndWidths/xls`, so extensions
// must be unique and made of letters, digits or underscores.
std::string formatName(const testing::TestParamInfo<Format>& info) {
    return info.param.extension;
}

// The order matters: the limit cases take xls as `formats[0]` and xlsx as `formats[1]`.
const Format formats[] = {{"xls", shell::writeXls}, {"xlsx", shell::writeXlsx}};

class WorkbookFormat : public testing::TestWithParam<Format> {
  protected:
    QString path(const QString& name = QStringLiteral("grid")) const {
        return dir_.filePath(name + "." + GetParam().extension);
    }
    // Uses the default name, so a second call in the same test replaces the first file; a test
    // that needs both must write one under another name.
    exceltest::ReadWorkbook writeAndRead(const SheetData& sheet) {
        GetParam().write(path(), sheet);
        return exceltest::readWorkbook(path());
    }

  private:
    QTemporaryDir dir_;
};

// Orders of a grid as the console shows them: every column type, accents, characters outside
// Latin-1, empty cells and values that do not fit their column's type.
SheetData ordersGrid() {
    SheetData sheet;
    // Excel allows neither the slash nor the colon in a sheet name; the name is read back without
    // them, as `PedidosDez2024`.
    sheet.sheetName = "Pedidos/Dez:2024";
    sheet.columns = {{"Pedido", Type::Number},
                     {"Razão social", Type::Text},
                     {"Valor", Type::Number, "#,##0.00"},
                     {"Emissão", Type::Date},
                     {"Entrega prevista", Type::DateTime},
                     {"Peso", Type::Number, {}, 12.5}};
    // Dates also arrive as text, in ISO or day-first form, and must become real date cells. "abc"
    // in a number column stays text, and so does 1 January 1899, a day before Excel's calendar
    // starts.
    sheet.rows = {
        {1001, "José da Conceição Ltda.", 1234.5, QDate(2024, 12, 13),
         QDateTime(QDate(2024, 12, 13), QTime(10, 35, 2)), 0.1},
        {-7, "Ünïcødé €uro 漢字", 1e10 + 0.5, "2024-02-29", "2024-03-01 23:59:59", QVariant()},
        {QVariant(), "", "abc", QDate(1899, 1, 1), "13/12/2024 08:15", 123456789012.0},
        {0.5, QVariant(), -12.34, QVariant(), QDate(2000, 1, 1), 12.34},
    };
    return sheet;
}

TEST_P(WorkbookFormat, KeepsNativeCellTypesHeaderAndWidths) {
    const auto book = writeAndRead(ordersGrid());

    EXPECT_EQ(book.sheets(), 1);
    EXPECT_EQ(book.sheetName(), "PedidosDez2024");
    ASSERT_EQ(book.rows(), 5);
    ASSERT_EQ(book.columns(), 6);
    const QStringList captions{"Pedido",  "Razão social",     "Valor",
                               "Emissão", "Entrega prevista", "Peso"};
    for (int c = 0; c < captions.size(); ++c) {
        EXPECT_EQ(book.type(0, c), "text") << c;
        EXPECT_EQ(book.text(0, c), captions[c]);
        EXPECT_TRUE(book.headerBold(c)) << c;
    }

    struct Expected {
        int row, column;
        const char* type;
        QVariant value; // number, text, or "yyyy-MM-dd hh:mm:ss" for dates
    };
    // Row 0 holds the captions, so row 1 here is the first row of `sheet.rows`. The misfits are at
    // row 3: "abc" as text and the 1899 date written out as "01/01/1899".
    const Expected cells[] = {
        {1, 0, "number", 1001},
        {1, 1, "text", "José da Conceição Ltda."},
        {1, 2, "number", 1234.5},
        {1, 3, "date", "2024-12-13 00:00:00"},
        {1, 4, "date", "2024-12-13 10:35:02"},
        {1, 5, "number", 0.1},
        {2, 0, "number", -7},
        {2, 1, "text", "Ünïcødé €uro 漢字"},
        {2, 2, "number", 1e10 + 0.5},
        {2, 3, "date", "2024-02-29 00:00:00"},
        {2, 4, "date", "2024-03-01 23:59:59"},
        {2, 5, "empty", {}},
        {3, 0, "empty", {}},
        {3, 1, "empty", {}},
        {3, 2, "text", "abc"},
        {3, 3, "text", "01/01/1899"},
        {3, 4, "date", "2024-12-13 08:15:00"},
        {3, 5, "number", 123456789012.0},
        {4, 0, "number", 0.5},
        {4, 2, "number", -12.34},
        {4, 4, "date", "2000-01-01 00:00:00"},
        {4, 5, "number", 12.34},
    };
    for (const Expected& e : cells) {
        SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << e.column);
        // Asserted so that a value is not read from a cell of another type.
        ASSERT_EQ(book.type(e.row, e.column), e.type);
        const QString type = e.type;
        if (type == "number") {
            // An exact comparison: doubles such as 0.1 and 1e10 + 0.5 must survive the round trip
            // without rounding.
            EXPECT_EQ(book.number(e.row, e.column), e.value.toDouble());
        } else if (type == "date") {
            EXPECT_EQ(book.date(e.row, e.column), e.value.toString());
        } else if (type == "text") {
            EXPECT_EQ(book.text(e.row, e.column), e.value.toString());
        }
    }

    EXPECT_EQ(book.format(2), "#,##0.00");
    EXPECT_EQ(book.format(3), "dd/mm/yyyy");
    EXPECT_EQ(book.format(4), "dd/mm/yyyy hh:mm:ss");
    EXPECT_NEAR(book.width(5), 12.5, 1.0);                               // the column's own width
    EXPECT_GE(book.width(1), QString("José da Conceição Ltda.").size()); // fitted to the text
}

// Enough rows and distinct texts for a workbook of several allocation-table sectors and a string
// table spread over many CONTINUE records, with strings cut across them.
TEST_P(WorkbookFormat, WritesLargeGridCompletely) {
    constexpr int rowCount = 20000;
    SheetData sheet;
    sheet.columns = {{"Sequência", Type::Number}, {"Cliente", Type::Text}, {"Data", Type::Date}};
    const QDate first(1990, 1, 1);
    auto clientOf = [](int i) {
        // The number makes every text distinct, and two kinds alternate: row 3 gives "Açougue 3",
        // which fits Latin-1, while row 4 gives "Cliente nº 4 – ação €", which does not.
        return i % 3 ? QString("Cliente nº %1 – ação €").arg(i) : QString("Açougue %1").arg(i);
    };
    for (int i = 0; i < rowCount; ++i)
        sheet.rows.append({i * 1.25, clientOf(i), first.addDays(i)});

    const auto book = writeAndRead(sheet);

    if (QString(GetParam().extension) == "xls") {
        // A 512-byte FAT sector has 128 four-byte entries, each for one 512-byte sector, so it
        // covers 65,536 bytes and two cover 131,072.
        EXPECT_GT(QFile(path()).size(), 2 * 128 * 512); // more than two FAT sectors describe
    }
    ASSERT_EQ(book.rows(), rowCount + 1);
    int wrong = 0;
    // Stops after five wrong rows, so that one systematic error does not print 20,000 failures.
    for (int i = 0; i < rowCount && wrong < 5; ++i) {
        const bool ok = book.number(i + 1, 0) == i * 1.25 && book.text(i + 1, 1) == clientOf(i) &&
                        book.date(i + 1, 2) == first.addDays(i).toString("yyyy-MM-dd 00:00:00");
        if (!ok) {
            ++wrong;
            ADD_FAILURE() << "row " << i + 1
                          << " read back wrong: " << book.text(i + 1, 1).toStdString();
        }
    }
}

// Rows made one at a time while the sheet is written (the buffer reused from row to row) give
// the workbook the stored rows give: the same cells, formats and fitted widths.
TEST_P(WorkbookFormat, RowsMadeWhileWritingGiveTheSameWorkbook) {
    const SheetData stored = ordersGrid();
    SheetData made = stored;
    made.rows.clear();
    made.generatedRows = stored.rows.size();
    // `stored` is captured by reference and must outlive the writing. Every slot is assigned on
    // each call, since the reused buffer still holds the previous row and an empty cell would
    // otherwise repeat its value.
    made.fill = [&stored](qsizetype r, QVector<QVariant>& values) {
        values.resize(stored.columns.size());
        for (int c = 0; c < values.size(); ++c)
            values[c] = stored.rows[r].value(c);
    };

    const auto expected = writeAndRead(stored);
    // Goes to its own file, beside the one `writeAndRead` has just written.
    GetParam().write(path("made"), made);
    const auto book = exceltest::readWorkbook(path("made"));

    ASSERT_EQ(book.rows(), expected.rows());
    ASSERT_EQ(book.columns(), expected.columns());
    for (int c = 0; c < book.columns(); ++c) {
        EXPECT_EQ(book.format(c), expected.format(c)) << c;
        EXPECT_EQ(book.width(c), expected.width(c)) << c;
        for (int r = 0; r < book.rows(); ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            ASSERT_EQ(book.type(r, c), expected.type(r, c));
            EXPECT_EQ(book.text(r, c), expected.text(r, c));
            EXPECT_EQ(book.number(r, c), expected.number(r, c));
            EXPECT_EQ(book.date(r, c), expected.date(r, c));
        }
    }
}

TEST_P(WorkbookFormat, UnwritablePathRaisesErroInPortuguese) {
    // The temporary directory has no such folder, so the file cannot be created; the message must
    // name the full path, extension included.
    const QString target = path("missing-folder/grid");
    try {
        GetParam().write(target, ordersGrid());
        FAIL() << "no error";
    } catch (const shell::Erro& e) {
        EXPECT_TRUE(e.text().startsWith("Não foi possível gravar o arquivo \"" + target + "\""))
            << e.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Excel, WorkbookFormat, testing::ValuesIn(formats), formatName);

// A table beyond a format's sheet is refused before anything is written.
TEST(WorkbookLimits, RefusesTablesBeyondTheFormatBeforeWriting) {
    struct Case {
        Format format;
        int rows, columns;
        const char* message;
    };
    // Each case is one past a limit. An xls sheet has 65,536 rows and the captions take one, which
    // leaves 65,535 for data; the column limits are 256 and 16,384.
    const Case cases[] = {
        {formats[0], 65536, 1,
         "O grid tem 65.536 linhas e o formato XLS aceita no máximo 65.535 linhas por planilha."},
        {formats[0], 1, 257,
         "O grid tem 257 colunas e o formato XLS aceita no máximo 256 colunas por planilha."},
        {formats[1], 1, 16385,
         "O grid tem 16.385 colunas e o formato XLSX aceita no máximo 16.384 colunas por "
         "planilha."},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SheetData sheet;
        sheet.columns.resize(c.columns);
        // The rows stay empty: their number alone must be enough for the refusal.
        sheet.rows.resize(c.rows);
        const QString target = dir.filePath(QString("big.") + c.format.extension);
        try {
            c.format.write(target, sheet);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const shell::Erro& e) {
            EXPECT_TRUE(e.text().startsWith(c.message)) << e.text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(target));
    }
}

TEST(WorkbookLimits, XlsHoldsExactlyTheLastRow) {
    QTemporaryDir dir;
    SheetData sheet;
    sheet.columns = {{"N", Type::Number}};
    for (int i = 0; i < 65535; ++i)
        sheet.rows.append(QVector<QVariant>{i});
    shell::writeXls(dir.filePath("full.xls"), sheet);

    const auto book = exceltest::readWorkbook(dir.filePath("full.xls"));
    // The captions and 65,535 data rows fill the sheet to its end; counting from 0, the last row
    // is 65535 and holds the last value, 65534.
    ASSERT_EQ(book.rows(), 65536);
    EXPECT_EQ(book.number(65535, 0), 65534);
}

} // namespace
