#include "HistoricoFixture.h"

#include "db/Dataset.h"
#include "historico/ui/U_Historico.h"
#include "support/Parte.h"
#include "widgets/DataGrid.h"
#include "widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testsupport::parte;

// "Histórico do pedido" from the console's order lists (context menu and key) and from the
// details of a returned route, read through the window's grid.
class HistoricoJanelaTest : public HistoricoFixture {
  protected:
    void SetUp() override {
        HistoricoFixture::SetUp();
        if (IsSkipped())
            return;
        jornada();
        empresaDaSessao(1);
        // The history's window: its caption and the events of its grid, in display order.
        pessoa.onModal = [this](QObject* w) {
            if (auto* janelaHistorico = qobject_cast<TF_Historico*>(w))
                lerHistorico(*janelaHistorico);
            else if (abrirDetalhes)
                abrirDetalhes(w);
            return 0;
        };
    }
    void lerHistorico(TF_Historico& w) {
        w.show();
        QApplication::processEvents();
        titulos << w.windowTitle();
        auto* grade = parte<widgets::DataGrid>(w, "cxGridHistorico");
        QStringList linhas;
        for (const int row : grade->visibleRows())
            linhas << grade->text(row, "EVENTO");
        lidas << linhas.join(", ");
        if (!planilha.isEmpty()) {
            pessoa.files.enqueue(planilha);
            QTest::mouseClick(parte<QToolButton>(w, "btnExportaExcel"), Qt::LeftButton);
        }
        w.close();
    }
    static QAction* acao(widgets::DataGrid* grade) {
        return grade->view()->findChild<QAction*>("acaoHistoricoPedido");
    }

    std::function<void(QObject*)> abrirDetalhes;
    QStringList titulos, lidas;
    QString planilha;
};
KORVA_BOTH_BACKENDS(HistoricoJanelaTest);

TEST_P(HistoricoJanelaTest, OpensFromTheListsContextMenuAndKey) {
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    auto* pendentes = parte<widgets::DataGrid>(*janela, "cxGridPendentes");
    ASSERT_EQ(pendentes->visibleRows().size(), 1);
    pendentes->setCurrentRow(pendentes->visibleRows()[0]);
    ASSERT_TRUE(pendentes->view()->actions().contains(acao(pendentes)));
    EXPECT_EQ(pendentes->view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    acao(pendentes)->trigger();

    localizar(parte<QWidget>(*janela, "tabPedidoEnviado"));
    auto* enviados = parte<widgets::DataGrid>(*janela, "cxGridEnviados");
    ASSERT_EQ(enviados->visibleRows().size(), 1);
    enviados->setCurrentRow(enviados->visibleRows()[0]);
    QTemporaryDir pasta;
    planilha = pasta.filePath("historico.xlsx");
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    enviados->view()->setFocus();
    QTest::keyClick(enviados->view(), Qt::Key_H, Qt::ControlModifier);

    EXPECT_THAT(titulos, ElementsAre("Histórico do pedido 2", "Histórico do pedido 1"));
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[0], "Pedido emitido, Consulta do cliente na SEFAZ, Cliente bloqueado, "
                        "Resposta da SEFAZ guardada no cache do dia");
    EXPECT_THAT(lidas[1].toStdString(),
                ::testing::StartsWith("Pedido emitido, Consulta do cliente na SEFAZ"));
    EXPECT_THAT(lidas[1].toStdString(), ::testing::EndsWith("Situação da viagem no romaneio"));
    EXPECT_GT(QFileInfo(planilha).size(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_P(HistoricoJanelaTest, OpensFromTheOrdersOfARouteDetails) {
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoRoteirizado"));
    parte<widgets::DataGrid>(*janela, "cxGridRota")->setCurrentRow(0);
    abrirDetalhes = [](QObject* w) {
        auto* detalhes = qobject_cast<QWidget*>(w);
        detalhes->show();
        QApplication::processEvents();
        auto* pedidos = parte<widgets::DataGrid>(*w, "cxGridPedidosLevel2");
        pedidos->setCurrentRow(0);
        acao(pedidos)->trigger();
        detalhes->hide();
    };
    QTest::mouseClick(parte<QToolButton>(*janela, "btnDetalhesRota"), Qt::LeftButton);
    EXPECT_THAT(titulos, ElementsAre("Histórico do pedido 1"));
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_THAT(lidas[0].toStdString(), ::testing::HasSubstr("Rota retornada importada"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}
