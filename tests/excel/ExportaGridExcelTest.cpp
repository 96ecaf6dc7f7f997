/*
 * Runs the grid export with a scripted person and a temporary directory, then judges it by the
 * dialogs it raised and the first bytes of the file it left. A test queues the file name in
 * `ui.files` and the yes or no in `ui.answers` before it calls the export, and afterwards reads
 * the recorded messages by kind through `ui.texts`. Messages pile up over the calls of one test
 * unless they are cleared.
 */
#include "support/FakeInteracao.h"

#include "shell/Erro.h"
#include "widgets/ExportaGridExcel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shell::SheetColumn;

namespace {

// An xlsx file is a ZIP archive and an xls file a compound file, so the opening bytes tell the two
// apart without a reader.
const QByteArray xlsxMagic("PK\x03\x04", 4);
const QByteArray xlsMagic = QByteArray::fromHex("D0CF11E0A1B11AE1");
const QString done = QStringLiteral("Exportação do grid concluída.");
const QString replaceQuestion = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");

class ExportaGridExcelFlow : public testing::Test {
  protected:
    // The fake is installed for the whole process, so TearDown must take it out again before `ui`
    // is destroyed with the fixture.
    void SetUp() override {
        shell::setInteracao(&ui);
        grid.columns = {{"Pedido", SheetColumn::Type::Number},
                        {"Cliente", SheetColumn::Type::Text}};
        grid.rows = {{1, "Padaria São João"}, {2, "Mercearia Ávila"}};
    }
    void TearDown() override { shell::setInteracao(nullptr); }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        // A file that is missing or cannot be opened reads as empty, so the `startsWith` checks
        // fail instead of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void createFile(const QString& file, const QByteArray& content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    testsupport::FakeInteracao ui;
    shell::SheetData grid;
    QTemporaryDir dir;
};

TEST_F(ExportaGridExcelFlow, CancelStopsSilently) {
    widgets::ExportaGridExcel(grid);

    // With no name queued the chooser returns an empty one: the person was asked once, and nothing
    // else happened.
    ASSERT_EQ(ui.saveRequests.size(), 1);
    EXPECT_EQ(ui.saveRequests[0].title, "Exportar dados do grid");
    EXPECT_EQ(ui.saveRequests[0].filter, "Excel XLSX (*.xlsx);;Excel XLS (*.xls)");
    EXPECT_EQ(ui.saveRequests[0].defaultSuffix, "Null");
    EXPECT_TRUE(ui.texts("confirm").isEmpty());
    EXPECT_TRUE(ui.texts("information").isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The extension decides the format whatever its capitals; the file keeps the chosen name.
TEST_F(ExportaGridExcelFlow, WritesTheFormatOfTheExtension) {
    // The base names differ as well as the capitals, so that on a file system that ignores case
    // the second file does not meet the first and bring up the replace question.
    const struct {
        const char* name;
        QByteArray magic;
    } cases[] = {{"dados.xlsx", xlsxMagic},
                 {"dados2.XlSx", xlsxMagic},
                 {"dados.xls", xlsMagic},
                 {"dados2.XLS", xlsMagic}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.files.enqueue(path(c.name));
        widgets::ExportaGridExcel(grid);
        EXPECT_TRUE(contents(path(c.name)).startsWith(c.magic));
        EXPECT_EQ(ui.texts("information"), QStringList{done});
        // Without this the second pass would find two completion messages and the comparison with
        // a single one would fail.
        ui.messages.clear();
    }
    EXPECT_TRUE(ui.texts("confirm").isEmpty());
}

TEST_F(ExportaGridExcelFlow, OtherExtensionsRaiseErroAndWriteNothing) {
    // "Null" is what the save dialog appends when the person types no extension.
    for (const char* name : {"dados.csv", "dados.Null", "dados.xlsx.bak"}) {
        SCOPED_TRACE(name);
        ui.files.enqueue(path(name));
        try {
            widgets::ExportaGridExcel(grid);
            // Does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "no error";
        } catch (const shell::Erro& e) {
            EXPECT_EQ(e.text(), "Extensão de arquivo não suportada!");
        }
        EXPECT_FALSE(QFile::exists(path(name)));
    }
    EXPECT_TRUE(ui.texts("information").isEmpty());
}

TEST_F(ExportaGridExcelFlow, ExistingFileIsReplacedOnlyOnYes) {
    const QString file = path("grid.xlsx");
    createFile(file, "old content");

    ui.files.enqueue(file);
    ui.answers.enqueue(false);
    widgets::ExportaGridExcel(grid);
    EXPECT_EQ(ui.texts("confirm"), QStringList{replaceQuestion});
    EXPECT_EQ(contents(file), "old content");
    EXPECT_TRUE(ui.texts("information").isEmpty());

    ui.files.enqueue(file);
    ui.answers.enqueue(true);
    widgets::ExportaGridExcel(grid);
    // The messages are not cleared between the two runs: two questions in all, but one completion
    // message, since the refused run gave none.
    EXPECT_EQ(ui.texts("confirm").size(), 2);
    EXPECT_TRUE(contents(file).startsWith(xlsxMagic));
    EXPECT_EQ(ui.texts("information"), QStringList{done});
}

TEST(EscolheArquivoExcel, GivesTheChosenNameOrEmpty) {
    testsupport::FakeInteracao ui;
    shell::setInteracao(&ui);
    QTemporaryDir dir;
    const QString fresh = dir.filePath("novo.xls");
    ui.files.enqueue(fresh);
    EXPECT_EQ(widgets::EscolheArquivoExcel(), fresh);
    // The queue held one name and the first call took it.
    EXPECT_EQ(widgets::EscolheArquivoExcel(), QString()); // cancelled
    EXPECT_TRUE(ui.texts("confirm").isEmpty());
    shell::setInteracao(nullptr);
}

} // namespace
