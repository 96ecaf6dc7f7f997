// A Pathfind answer's round trips to a PostgreSQL server do not grow with the orders of its
// routes: the orders of all routes are read in one statement and their writes are sent a batch
// at a time; a route costs a few statements of its own, each prepared once per run.
#include "ImportFixture.h"
#include "import/FormatoPathfind.h"
#include "import/ImportacaoArquivo.h"
#include "support/SessaoContada.h"

namespace {

class IdasEVoltasImportacaoTest : public ImportFixture {
  protected:
    // The client's round trips of importing routes of n orders each, the orders numbered from
    // first on.
    long long idasEVoltas(qint64 primeiro, int n, int rotas = 1) {
        QStringList linhas;
        for (int r = 0; r < rotas; ++r) {
            linhas << cabecalhoPathfind("ABC 1234", n, "10.0", "0");
            for (int i = 0; i < n; ++i) {
                const qint64 numero = primeiro + r * n + i;
                pedido(numero);
                linhas << pedidoPathfind("ABC 1234", i + 1, 50, numero);
            }
        }
        const QString caminho = arquivo(linhas, QString("r%1.txt").arg(primeiro));
        testsupport::SessaoContada sessao(url(), hostSession());
        const auto r =
            importacao::processaRetorno(importacao::FormatoPathfind(false), caminho, 1, 0);
        EXPECT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
        return sessao.idasEVoltas();
    }
};

} // namespace

KORVA_BOTH_BACKENDS(IdasEVoltasImportacaoTest);

TEST_P(IdasEVoltasImportacaoTest, ARouteOfFortyOrdersPaysWhatARouteOfFiveDoes) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    const long long poucos = idasEVoltas(5001, 5);
    const long long muitos = idasEVoltas(6001, 40);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 45);
    // A pipeline's answers may reach the client while it still sends: counted once more.
    EXPECT_LE(muitos, poucos + 2) << poucos << " / " << muitos;
}

// Each further route costs its manifest number and its vehicle: two round trips (each statement
// used to be prepared, run and freed on every route, with the route's orders read and its writes
// sent on their own).
TEST_P(IdasEVoltasImportacaoTest, EachRouteCostsAFewRoundTrips) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    const long long duas = idasEVoltas(7001, 3, 2);
    const long long oito = idasEVoltas(8001, 3, 8);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 10);
    EXPECT_LE(oito - duas, 6 * 3) << duas << " / " << oito;
}
