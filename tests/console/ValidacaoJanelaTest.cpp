// The console's "Validar" button: the check of the marked orders in its own window.
#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "support/Parte.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using testsupport::parte;

namespace {

class ValidacaoJanelaTest : public ConsoleFixture {
  protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        if (IsSkipped())
            return;
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", pasta.path()}});
        db::execute("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
        db::execute("UPDATE KORVA_FIN.CLIENTE SET LATITUDE = '-23.55', LONGITUDE = '-46.63'");
        pedido(1001);
        item(1001);
        pedido(1002, {{"DATA_ENTREGA", QVariant()}});
        item(1002);
        empresaDaSessao(1);
    }

    QTemporaryDir pasta;
};

TEST_P(ValidacaoJanelaTest, ListsTheProblemsOfTheMarkedOrdersAndSavesThemAsAWorkbook) {
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    auto* grid = parte<widgets::DataGrid>(*janela, "cxGridPendentes");
    grid->setMarked(0, true);
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Validar"), Qt::LeftButton);
    EXPECT_EQ(pessoa.texts("information"),
              QStringList{"Nenhum problema encontrado nos pedidos marcados."});

    grid->setMarked(1, true);
    QStringList linhas;
    const QString planilha = pasta.filePath("validacao.xlsx");
    pessoa.files.enqueue(planilha);
    pessoa.onModal = [&](QObject* janela) {
        auto* dialogo = qobject_cast<QDialog*>(janela);
        dialogo->show();
        QApplication::processEvents();
        auto* problemas = dialogo->findChild<widgets::DataGrid*>("cxGridValidacao");
        for (const int row : problemas->visibleRows())
            linhas << problemas->text(row, "PEDIDO") + " " + problemas->text(row, "SEVERIDADE") +
                          " " + problemas->text(row, "PROBLEMA");
        QTest::mouseClick(dialogo->findChild<QToolButton*>("btnExportaExcel"), Qt::LeftButton);
        dialogo->close();
        return 0;
    };
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Validar"), Qt::LeftButton);
    EXPECT_EQ(linhas, QStringList{"1002 Aviso Pedido sem data de entrega: o arquivo leva a data "
                                  "de emissão."});
    EXPECT_TRUE(QFileInfo(planilha).size() > 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

KORVA_BOTH_BACKENDS(ValidacaoJanelaTest);

} // namespace
