#include "support/Roteirizacao.h"
#include "support/TestDatabase.h"

#include "console/ListasPedidos.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "peers/FakeRavex.h"

#include <gmock/gmock.h>

using ::testing::Contains;

namespace {

// The demo's Ravex 2.0 company (4) exported from the command line: its orders go through
// "Envia Pedido" to the service, never to files, and are recorded as sent.
class RavexDemoTest : public testsupport::DatabaseTest {
  protected:
    peers::FakeRavex servico;

    QStringList pendentes(int quantos) {
        db::Dataset lista;
        console::abrirListaPedidos(lista, console::ListaPedidos::Pendentes, 4, QDate(2020, 1, 1),
                                   QDate(2030, 12, 31));
        QStringList numeros;
        for (int row = 0; row < lista.recordCount() && numeros.size() < quantos; ++row)
            numeros << lista.value(row, "SEQUENCIAL_PEDIDO").toString();
        return numeros;
    }
};
KORVA_BOTH_BACKENDS(RavexDemoTest);

TEST_P(RavexDemoTest, ExportarSendsTheMarkedOrdersThroughEnviaPedido) {
    devdb::insertDemoData(hostSession(), {60});
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET URL = :u WHERE URL = 'http://127.0.0.1:18085'",
                {{"u", QString::fromStdString(servico.baseUrl())}});
    const QString usuario = db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    db::execute("DELETE FROM KORVA.PERMISSAO_USUARIO_EMPRESA WHERE USUARIO = :u AND "
                "CODIGO_EMPRESA = 4",
                {{"u", usuario}});
    db::execute("INSERT INTO KORVA.PERMISSAO_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                "VALUES (:u, 4)",
                {{"u", usuario}});
    const QStringList pedidos = pendentes(2);
    ASSERT_EQ(pedidos.size(), 2);
    const QString integrados = "SELECT COUNT(*) FROM KORVA_VEN.PEDIDO_INTEGRACAO WHERE "
                               "SEQUENCIAL_PEDIDO IN (" +
                               pedidos.join(", ") + ")";
    const QStringList argumentos{"--db",  url(),        "--empresa", "4",
                                 "--sim", "exportar",   "--de",      "01/01/2020",
                                 "--ate", "31/12/2030", "--pedidos", pedidos.join(',')};

    servico.recusar("enviarPedido");
    const auto recusada = testsupport::executarRoteirizacao(argumentos);
    EXPECT_EQ(recusada.codigo, 1);
    EXPECT_EQ(db::scalar(integrados).toInt(), 0);

    servico.recusar("enviarPedido", false);
    const auto saida = testsupport::executarRoteirizacao(argumentos);
    ASSERT_EQ(saida.codigo, 0) << saida.saida.toStdString() << saida.erro.toStdString();
    EXPECT_THAT(saida.linhas(), Contains("[verde] Pedido integrado com sucesso..."));
    EXPECT_EQ(saida.linhas().value(saida.linhas().size() - 1), "Pedidos integrados: 2");
    EXPECT_EQ(db::scalar(integrados).toInt(), 2);
    EXPECT_FALSE(saida.saida.contains("Arquivo:"));
}

} // namespace
