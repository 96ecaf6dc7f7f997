/*
 * Runs the client check over the pending orders of a real console, with a fake e-document manager
 * answering in the same process. SetUp points company 1 at that manager, creates clients and four
 * orders, and scripts onModal so that the check window's grid ends up as text in linhas. The test
 * marks three orders, runs the check and then follows its effects through the marks, the history
 * tables and the lists read again from the database.
 */
#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "peers/FakeEdocManager.h"
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"
#include "shell/Guard.h"
#include "support/FakeInteracao.h"
#include "support/Parte.h"
#include "widgets/DataGrid.h"
#include "widgets/GridModel.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using testsupport::parte;

namespace {

// The console on a small database, its pending orders checked against an in-process
// e-document manager as the export button will do it.
class ConsoleClientCheckTest : public ConsoleFixture {
  protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        if (IsSkipped())
            return;
        // The port comes from the running fake and goes into the parameters of company 1, which is
        // also the session's company; the two have to agree for the check to reach the manager.
        gerenciadorEDoc(manager.port());
        empresaDaSessao(1);
        // Client 10 (fixture) is enabled, 20 is blocked at SEFAZ, 30 is a private person.
        db::execute("UPDATE KORVA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '11.222.333/0001-81' "
                    "WHERE CODIGO_CLIENTE = 10");
        // This number is stored as bare digits and client 10's with punctuation, so both forms go
        // through the check.
        cliente(20, {{"TIPO_PESSOA", "J"}, {"CGC", "44555666000170"}});
        cliente(30, {{"TIPO_PESSOA", "F"}, {"CGC", "12345678909"}});
        // Client 20 gets two orders, 1002 and 1004, so that one can be checked and the other left
        // alone. The first pair spells out its type so that the others can be plain braces.
        for (const auto& [numero, cliente] :
             {std::pair{1001, 10}, {1002, 20}, {1003, 30}, {1004, 20}}) {
            pedido(numero, {{"CODIGO_CLIENTE", cliente}});
            item(numero);
        }
        // The check window is "shown" by the scripted person: it runs, is read, is closed.
        pessoa.onModal = [this](QObject* janela) {
            auto* dialogo = qobject_cast<QDialog*>(janela);
            dialogo->show();
            // Handling the pending events lets the shown window do its work before its rows are
            // read.
            QApplication::processEvents();
            // Each visible row becomes order, situation and colour, for example "1002 BLOQUEADO
            // #ff0000".
            if (auto* grid = dialogo->findChild<widgets::DataGrid*>("cxGridConsulta"))
                for (const int row : grid->visibleRows())
                    linhas << QString("%1 %2 %3")
                                  .arg(grid->value(row, "PEDIDO").toInt())
                                  .arg(grid->value(row, "SITUACAO").toString(),
                                       grid->model()->rowColor(row).name());
            dialogo->close();
            return 0;
        };
    }
    // As a fixture member the manager outlives the console window, which TearDown destroys before
    // any member goes.
    peers::FakeEdocManager manager;
    QStringList linhas;
};

} // namespace

KORVA_BOTH_BACKENDS(ConsoleClientCheckTest);

TEST_P(ConsoleClientCheckTest, BlockedClientsLeaveThePendingListForInconsistentes) {
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    ASSERT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_Pedidos")),
              QStringList({"1001", "1002", "1003", "1004"}));

    // The person marks the first three orders; 1004 stays unmarked and is never checked.
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setFilterText("SEQUENCIAL_PEDIDO", "100");
    // The filter text 100 fits all four numbers, so rows 0 to 2 are still orders 1001 to 1003.
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(0, true);
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(1, true);
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(2, true);

    // The check works on the console's own dataset and grid, and so on the marks just set. Being
    // local, it is destroyed before TearDown destroys the console handed to it.
    TF_ConsultaClienteSefazMultiSelecao check(*parte<db::Dataset>(*janela, "Q_Pedidos"),
                                              parte<widgets::DataGrid>(*janela, "cxGridPendentes"),
                                              janela.get());
    check.gerenciaConsultaClienteSefaz();

    EXPECT_EQ(linhas, QStringList({"1001 HABILITADO #008000", "1002 BLOQUEADO #ff0000",
                                   "1003 HABILITADO #008000"}));
    // Two requests for three orders: the private person of 1003 is expected to pass without one.
    EXPECT_EQ(manager.requestCount(), 2u);
    // Row 1 is the blocked order 1002, which loses its mark, while row 0 keeps it.
    EXPECT_EQ(parte<db::Dataset>(*janela, "Q_Pedidos")->value(1, "SELECIONADO").toInt(), 0);
    EXPECT_EQ(parte<db::Dataset>(*janela, "Q_Pedidos")->value(0, "SELECIONADO").toInt(), 1);
    EXPECT_EQ(count("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "CODIGO_CLIENTE = 20"), 1);
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE"), 2);

    localizar(parte<QWidget>(*janela, "tabPedidosInconsistente"));
    EXPECT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_PedidosInconsistente")),
              QStringList({"1002"}));
    EXPECT_EQ(parte<db::Dataset>(*janela, "Q_PedidosInconsistente")
                  ->value(0, "SITUACAO_SINTEGRA")
                  .toString(),
              "Bloqueado na SEFAZ");
    // Order 1004 is still pending although its client is now blocked: only the order that was
    // checked moves to the other list.
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    EXPECT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_Pedidos")),
              QStringList({"1001", "1003", "1004"}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}
