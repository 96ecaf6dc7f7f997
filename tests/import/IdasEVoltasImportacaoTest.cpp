// A Pathfind answer's round trips to a PostgreSQL server do not grow with the orders of its
// routes: the route's orders are read in one statement and their writes are sent together.
#include "ImportFixture.h"
#include "import/FormatoPathfind.h"
#include "import/ImportacaoArquivo.h"
#include "support/SessaoContada.h"

namespace {

class IdasEVoltasImportacaoTest : public ImportFixture {
  protected:
    // The client's round trips of importing one route with the orders first .. first + n - 1.
    long long idasEVoltas(qint64 primeiro, int n) {
        QStringList linhas{cabecalhoPathfind("ABC 1234", n, "10.0", "0")};
        for (int i = 0; i < n; ++i) {
            pedido(primeiro + i);
            linhas << pedidoPathfind("ABC 1234", i + 1, 50, primeiro + i);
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
