// The Ravex route collection's round trips to a PostgreSQL server do not grow with a route's
// orders: they are read in one statement and their rows written together, within the route's
// transaction.
#include "RavexFixture.h"
#include "support/SessaoContada.h"

namespace {

class IdasEVoltasRotasTest : public RavexFixture {
  protected:
    // The client's round trips of collecting one route of n open orders, numbered from first.
    long long idasEVoltas(const std::string& id, qint64 primeiro, int n) {
        std::string itens;
        for (int i = 0; i < n; ++i) {
            const qint64 numero = primeiro + i;
            insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", numero},
                                        {"CODIGO_EMPRESA", 1},
                                        {"CODIGO_CLIENTE", 900},
                                        {"FECHADO", 1},
                                        {"SITUACAO", "L"}});
            itens += (i ? "," : "") + std::string(R"({"pedido":{"numero":)") +
                     std::to_string(numero) + R"(},"ordemCarregamento":)" + std::to_string(i + 1) +
                     "}";
        }
        servico.setRotas("[" + rota(id, "ABC-1D23", itens) + "]");
        testsupport::SessaoContada sessao(url(), hostSession());
        monitoring::MonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.cliente().setTempoLimite(1500);
        m.FormShow();
        EXPECT_TRUE(m.acionar("Processa Retorno")) << textoDoLog(m).toStdString();
        return sessao.idasEVoltas();
    }
};

} // namespace

KORVA_BOTH_BACKENDS(IdasEVoltasRotasTest);

TEST_P(IdasEVoltasRotasTest, ARouteOfFortyOrdersPaysWhatARouteOfFiveDoes) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "SQLite runs in the process";
    const long long cinco = idasEVoltas("RT-5", 5001, 5);
    const long long quarenta = idasEVoltas("RT-40", 6001, 40);
    EXPECT_EQ(contar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 45);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE "
                         "'Atualização de Ítens Rotas Concluído%'")
                  .toInt(),
              45);
    EXPECT_LE(quarenta, cinco + 2) << cinco << " / " << quarenta;
}
