/*
 * Checks that the data module feeds texts to windows and grids: grid wording from an optional ini
 * file in the folder it is given, and window captions from the chosen interface language. In both
 * cases the module is set up first and the widget created afterwards, since the tests cover only
 * widgets made after the change.
 */
#include "db/Dataset.h"
#include "shell/Configuracao.h"
#include "shell/DataModuleLibrary.h"
#include "shell/ui/C_Form5.h"
#include "widgets/DataGrid.h"
#include "widgets/GridColumn.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace shell;

TEST(DataModuleTest, GridTextsComeFromTheOptionalFileBesideTheHost) {
    QTemporaryDir dir;
    {
        // The inner scope ends this module before the file exists and the second module is built.
        TDataModule_Library without(dir.path());
        EXPECT_TRUE(without.textosGrid().isEmpty());
    }
    QFile file(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The same key stands in two sections with different words, and section 1 is the one expected
    // to count.
    file.write("[1]\nFiltrar=Procure aqui\n[2]\nFiltrar=Busque aqui\n");
    file.close();
    TDataModule_Library with(dir.path());
    EXPECT_EQ(with.textosGrid().value("Filtrar"), "Procure aqui");

    // A grid created now speaks the file's words.
    db::Dataset rows;
    rows.openEmpty({"NOME"});
    widgets::DataGrid grid;
    grid.setDataset(&rows);
    grid.setColumns({widgets::GridColumn::of("NOME", "Nome")});
    QStringList placeholders;
    for (auto* edit : grid.findChildren<QLineEdit*>())
        placeholders << edit->placeholderText();
    EXPECT_TRUE(placeholders.contains("Procure aqui")) << placeholders.join(",").toStdString();
}

// The interface language follows "LANGUAGE": windows shown afterwards speak it.
TEST(DataModuleTest, LanguageSwitchTranslatesWindowsAndOutOfRangeIsPortuguese) {
    Configuracao::setPastaPadrao(KORVA_BINARY_DIR);
    TDataModule_Library module(QDir::tempPath());
    struct Case {
        int language;
        QString sair;
    };
    // Portuguese is asked for right after Spanish, so language 1 has to drop the earlier
    // translation, not merely load nothing.
    for (const Case& c :
         {Case{3, "&Exit"}, Case{2, "&Salir"}, Case{1, "&Sair"}, Case{7, "&Sair"}}) {
        module.setIdioma(c.language);
        TF_Single_Form5 form;
        form.show();
        EXPECT_EQ(form.B_Sair->text(), c.sair) << c.language;
    }
    // The folder is static state, so it is put back to empty for the tests that follow.
    Configuracao::setPastaPadrao({});
}
