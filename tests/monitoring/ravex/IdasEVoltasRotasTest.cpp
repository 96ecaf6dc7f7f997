// The Ravex route collection's round trips to a PostgreSQL server grow neither with a route's
// orders nor with its routes.
#include "RavexFixture.h"
#include "support/SessaoContada.h"

namespace {

class IdasEVoltasRotasTest : public RavexFixture {
  protected:
    // The client's round trips of collecting `rotas` routes of n open orders each, numbered from
    // `primeiro`; `enviados`: the orders were sent to Ravex (they carry its id).
    long long idasEVoltas(const std::string& prefixo, qint64 primeiro, int rotas, int n,
                          bool enviados = false) {
        std::string lista;
        for (int r = 0; r < rotas; ++r) {
            std::string itens;
            for (int i = 0; i < n; ++i) {
                const qint64 numero = primeiro + r * n + i;
                insert("KORVA_VEN.PEDIDO",
                       {{"SEQUENCIAL_PEDIDO", numero},
                        {"CODIGO_EMPRESA", 1},
                        {"CODIGO_CLIENTE", 900},
                        {"FECHADO", 1},
                        {"SITUACAO", "L"},
                        {"ID_INTEGRACAO_RAVEX",
                         enviados ? QVariant("RVX-" + QString::number(numero)) : QVariant()}});
                itens += (i ? "," : "") + std::string(R"({"pedido":{"numero":)") +
                         std::to_string(numero) + R"(},"ordemCarregamento":)" +
                         std::to_string(i + 1) + "}";
            }
            lista += (r ? "," : "") + rota(prefixo + std::to_string(r + 1), "ABC-1D23", itens);
        }
        servico.setRotas("[" + lista + "]");
        testsupport::SessaoContada sessao(url(), hostSession());
        monitoring::MonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.cliente().setTempoLimite(1500);
        m.FormShow();
        EXPECT_TRUE(m.acionar("Processa Retorno")) << textoDoLog(m).toStdString();
        EXPECT_EQ(m.romaneiosColetados().size(), rotas);
        return sessao.idasEVoltas();
    }
};

} // namespace

KORVA_BOTH_BACKENDS(IdasEVoltasRotasTest);

TEST_P(IdasEVoltasRotasTest, ARouteOfFortyOrdersPaysWhatARouteOfFiveDoes) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    const long long cinco = idasEVoltas("RT-5-", 5001, 1, 5);
    const long long quarenta = idasEVoltas("RT-40-", 6001, 1, 40);
    EXPECT_EQ(contar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 45);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE "
                         "'Atualização de Ítens Rotas Concluído%'")
                  .toInt(),
              45);
    EXPECT_LE(quarenta, cinco + 2) << cinco << " / " << quarenta;
}

// The orders sent to Ravex are read once per run and the routes' rows written together: six
// routes pay what one does (the fixture's romaneio 10 bounds the numbers the runs may draw).
TEST_P(IdasEVoltasRotasTest, SixRoutesOfOrdersSentToRavexPayWhatOneDoes) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    idasEVoltas("TOKEN-", 6001, 1, 1, true); // the first run also signs in
    const long long uma = idasEVoltas("UMA-", 7001, 1, 5, true);
    const long long seis = idasEVoltas("SEIS-", 8001, 6, 5, true);
    EXPECT_EQ(contar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 36);
    EXPECT_EQ(seis, uma);
}
