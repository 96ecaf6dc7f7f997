/*
 * Drives the check through its window with nobody at the screen. The window's
 * gerenciaConsultaClienteSefaz() opens it as a modal, FakeInteracao catches that call, and the
 * onModal script shows and closes the window. Results are then read from the child widgets, found
 * by object name, and from the database. The cases are a normal run, a list with nothing to check,
 * and a database error that reaches the caller.
 */
#include "PedidosPendentesFixture.h"
#include "db/DbError.h"
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"
#include "support/FakeInteracao.h"
#include "widgets/DataGrid.h"
#include "widgets/GridModel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>

// The window over the pending list, "shown" through the scripted person: showing it runs the
// check, then it is closed as the user would.
class ConsultaClienteSefazWindowTest : public PedidosPendentesFixture {
  protected:
    void SetUp() override {
        PedidosPendentesFixture::SetUp();
        if (IsSkipped())
            return;
        // Has to be set before the window is opened. Processing events between show and close
        // gives work queued by showing its turn; the 0 is the modal result.
        pessoa.onModal = [](QObject* janela) {
            auto* dialogo = qobject_cast<QDialog*>(janela);
            dialogo->show();
            QCoreApplication::processEvents();
            dialogo->close();
            return 0;
        };
        janela = std::make_unique<TF_ConsultaClienteSefazMultiSelecao>(pedidos(), nullptr);
        janela->consulta().sefaz().setTempoLimite(5000);
    }

    void TearDown() override {
        // The window goes before the list it was built on.
        janela.reset();
        PedidosPendentesFixture::TearDown();
    }

    testsupport::FakeInteracao pessoa;
    std::unique_ptr<TF_ConsultaClienteSefazMultiSelecao> janela;
};
KORVA_BOTH_BACKENDS(ConsultaClienteSefazWindowTest);

TEST_P(ConsultaClienteSefazWindowTest, ShowingTheWindowChecksAndListsTheResults) {
    pedido(101, 10, "44555666000170", "J", 1);
    pedido(102, 11, "123.456.789-09", "F", 1);
    pedido(103, 12, "44555666000177", "J", 0);

    janela->gerenciaConsultaClienteSefaz();

    EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_ConsultaClienteSefazMultiSelecao"});
    EXPECT_EQ(janela->windowTitle(), "Consulta Cliente Sefaz");
    EXPECT_EQ(janela->size(), QSize(637, 351));
    auto* grid = janela->findChild<widgets::DataGrid*>("cxGridConsulta");
    ASSERT_TRUE(grid);
    QStringList titulos;
    // Only visible columns are compared, so hidden ones may exist without failing the test.
    for (const int coluna : grid->visibleColumns())
        titulos << grid->model()->headerData(coluna, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Pedido", "Cliente", "Situação Sefaz", "Bloqueado"}));

    ASSERT_EQ(grid->visibleRows().size(), 2);
    EXPECT_EQ(grid->value(0, "PEDIDO").toDouble(), 101);
    EXPECT_EQ(grid->value(0, "CLIENTE").toString(), "      10-REP SUL");
    EXPECT_EQ(grid->value(0, "SITUACAO").toString(), "BLOQUEADO");
    EXPECT_EQ(grid->value(0, "BLOQUEADO").toString(), "SIM");
    EXPECT_EQ(grid->model()->rowColor(0), QColor(Qt::red));
    EXPECT_EQ(grid->value(1, "SITUACAO").toString(), "HABILITADO");
    EXPECT_EQ(grid->value(1, "BLOQUEADO").toString(), "NÃO");
    // The enabled colour, called Green in the result line, is painted as Qt::darkGreen.
    EXPECT_EQ(grid->model()->rowColor(1), QColor(Qt::darkGreen));

    auto* barra = janela->findChild<QProgressBar*>("barraProgressoConsulta");
    // The bar counts all three rows, while the label keeps the last order really checked, 102.
    EXPECT_EQ(barra->maximum(), 3);
    EXPECT_EQ(barra->value(), 3);
    EXPECT_EQ(janela->findChild<QLabel*>("lblConsultandoPedido")->text(),
              "Consultando o Pedido... 102");

    EXPECT_EQ(marca(0), 0);
    EXPECT_EQ(situacaoSintegra(101), "B");
    EXPECT_EQ(situacaoSintegra(102), "H");
    // Only order 101 needs a request: 102 belongs to a private person and 103 is unmarked.
    EXPECT_EQ(manager.requestCount(), 1u);
}

// Whether there is anything to check is settled before the modal call, so no empty window appears.
TEST_P(ConsultaClienteSefazWindowTest, NoOrderToCheckShowsNoWindow) {
    pedido(201, 20, "44555666000170", "J", 0);
    const QList<int> antes = contagens();
    janela->gerenciaConsultaClienteSefaz();
    EXPECT_TRUE(pessoa.modalWindows.isEmpty());
    EXPECT_EQ(contagens(), antes);
    EXPECT_EQ(manager.requestCount(), 0u);
}

// A database error while flagging an order that needs no lookup ends the run and goes back to
// the export.
TEST_P(ConsultaClienteSefazWindowTest, FailureFlaggingAPersonsOrderEndsTheRun) {
    pedido(301, 30, "123.456.789-09", "F", 1);
    pedido(302, 31, "44555666000170", "J", 1);
    ASSERT_TRUE(
        QSqlQuery(hostSession()).exec("ALTER TABLE KORVA_VEN.PEDIDO RENAME TO PEDIDO_FORA"));
    // contagens() cannot be used here: it also counts KORVA_VEN.PEDIDO, which has just been
    // renamed.
    const int ocorrencias = count("KORVA_FIN.OCORRENCIA_CLIENTE");
    // The exception passes through the modal call. The company order after the failing one is
    // never reached, so it causes no request and keeps its mark.
    EXPECT_THROW(janela->gerenciaConsultaClienteSefaz(), db::DbError);
    EXPECT_EQ(manager.requestCount(), 0u);
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE"), ocorrencias);
    EXPECT_EQ(marca(1), 1);
}
