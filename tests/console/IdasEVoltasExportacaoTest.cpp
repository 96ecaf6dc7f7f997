// The export run's round trips to a PostgreSQL server do not grow with its orders: the run's
// statements are read in one go (key list, items, client records) and its writes are sent
// together.
#include "ExportacaoFixture.h"

#include "db/Query.h"
#include "support/SessaoContada.h"

#include <QDir>

namespace {

class IdasEVoltasExportacaoTest : public ExportacaoFixture {
  protected:
    // Orders first .. first + n - 1, each of its own client, with two items.
    void pedidos(qint64 primeiro, int n) {
        for (qint64 p = primeiro; p < primeiro + n; ++p) {
            cliente(p);
            pedido(p, {{"CODIGO_CLIENTE", p}});
            item(p);
            item(p, {{"CODIGO_PRODUTO", 2}});
        }
    }

    // The client's round trips of one pending run over the orders, through a counting relay.
    long long idasEVoltas(qint64 primeiro, int n) {
        QList<qint64> marcados;
        for (qint64 p = primeiro; p < primeiro + n; ++p)
            marcados << p;
        QDir(diretorio).removeRecursively();
        testsupport::SessaoContada sessao(url(), hostSession());
        const auto r = pendentes(marcados);
        EXPECT_EQ(r.registros, n);
        return sessao.idasEVoltas();
    }
};

} // namespace

KORVA_BOTH_BACKENDS(IdasEVoltasExportacaoTest);

TEST_P(IdasEVoltasExportacaoTest, EveryLayoutPaysTheSameRoundTripsForFiveOrFortyOrders) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    pedidos(5001, 5);
    pedidos(6001, 40);
    for (int codigo : {3, 5, 1, 2}) {
        SCOPED_TRACE(codigo);
        layout(codigo);
        db::execute("DELETE FROM KORVA_VEN.PEDIDO_INTEGRACAO");
        db::execute("DELETE FROM KORVA_VEN.CLIENTE_INTEGRACAO");
        const long long poucos = idasEVoltas(5001, 5);
        const long long muitos = idasEVoltas(6001, 40);
        // A pipeline's answers may reach the client while it still sends: counted once more.
        EXPECT_LE(muitos, poucos + 2) << poucos << " / " << muitos;
    }
}
