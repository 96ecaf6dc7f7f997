// A Pathfind answer's round trips to a PostgreSQL server grow neither with the orders of its
// routes nor with its routes: the orders and the vehicles of all routes are read in one statement
// each, the manifest numbers drawn in one, and the writes sent a batch at a time.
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
            // Each route its own vehicle.
            const QString placa = QString("KRV %1").arg(primeiro + r);
            veiculo(primeiro + r, placa);
            linhas << cabecalhoPathfind(placa, n, "10.0", "0");
            for (int i = 0; i < n; ++i) {
                const qint64 numero = primeiro + r * n + i;
                pedido(numero);
                linhas << pedidoPathfind(placa, i + 1, 50, numero);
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

// Eight routes pay what two do (each route used to cost its manifest number and its vehicle).
TEST_P(IdasEVoltasImportacaoTest, EightRoutesPayWhatTwoDo) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    const long long duas = idasEVoltas(7001, 3, 2);
    const long long oito = idasEVoltas(8001, 3, 8);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 10);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO", "CODIGO_VEICULO IS NULL"), 0);
    EXPECT_LE(oito, duas + 2) << duas << " / " << oito;
}
