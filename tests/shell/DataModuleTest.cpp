#include "shell/C_Form5.h"
#include "shell/Configuracao.h"
#include "shell/DataModuleLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace shell;

TEST(DataModuleTest, GridTextsComeFromTheOptionalFileBesideTheHost) {
    QTemporaryDir dir;
    {
        TDataModule_Library without(dir.path());
        EXPECT_TRUE(without.textosGrid().isEmpty());
    }
    QFile file(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[1]\nAgrupar=Arraste aqui a coluna\n[2]\nAgrupar=Arrastre aqui\n");
    file.close();
    TDataModule_Library with(dir.path());
    EXPECT_EQ(with.textosGrid().value("Agrupar"), "Arraste aqui a coluna");
}

// The interface language follows "LANGUAGE": windows shown afterwards speak it.
TEST(DataModuleTest, LanguageSwitchTranslatesWindowsAndOutOfRangeIsPortuguese) {
    Configuracao::setPastaPadrao(KORVA_BINARY_DIR);
    TDataModule_Library module(QDir::tempPath());
    struct Case {
        int language;
        QString sair;
    };
    for (const Case& c :
         {Case{3, "&Exit"}, Case{2, "&Salir"}, Case{1, "&Sair"}, Case{7, "&Sair"}}) {
        module.setIdioma(c.language);
        TF_Single_Form5 form;
        form.show();
        EXPECT_EQ(form.B_Sair->text(), c.sair) << c.language;
    }
    Configuracao::setPastaPadrao({});
}
