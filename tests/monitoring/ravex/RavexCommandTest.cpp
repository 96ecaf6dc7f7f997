#include "RavexFixture.h"
#include "support/Roteirizacao.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// The Ravex paths of the command line, run as a separate program on the test's database.
class RavexCommandTest : public RavexFixture {
  protected:
    void SetUp() override {
        RavexFixture::SetUp();
        if (IsSkipped())
            return;
        const QString usuario =
            db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
        insert("KORVA.PERMISSAO_USUARIO_EMPRESA", {{"USUARIO", usuario}, {"CODIGO_EMPRESA", 1}});
    }
    struct Saida {
        int codigo = -1;
        QStringList linhas;
    };
    Saida executar(const QStringList& argumentos) {
        const auto r = testsupport::executarRoteirizacao(
            QStringList{"--db", url(), "--empresa", "1"} + argumentos);
        return {r.codigo, r.linhas()};
    }
};
KORVA_BOTH_BACKENDS(RavexCommandTest);

TEST_P(RavexCommandTest, ImportarRavexPrintsTheRomaneiosCreated) {
    servico.setRotas(
        "[" + rota("RT-9", "ABC-1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})") + "]");
    const Saida saida = executar({"importar", "--ravex"});
    EXPECT_EQ(saida.codigo, 0) << saida.linhas.join('\n').toStdString();
    const QString romaneio =
        coluna(
            "SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT-9'")
            .toString();
    EXPECT_EQ(saida.linhas.value(saida.linhas.size() - 1),
              "Romaneio: " + romaneio + "\tRota: RT-9");

    servico.setFalha("obterRotas", peers::Falha::Erro500);
    EXPECT_EQ(executar({"importar", "--ravex"}).codigo, 1);
}

// A route id holding a control character is printed on its record's one line.
TEST_P(RavexCommandTest, ARouteIdWithAControlCharacterStaysOnItsLine) {
    servico.setRotas(
        "[" + rota("RT\\u000b9", "ABC-1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})") +
        "]");
    const Saida saida = executar({"importar", "--ravex"});
    EXPECT_EQ(saida.codigo, 0) << saida.linhas.join('\n').toStdString();
    EXPECT_TRUE(saida.linhas.contains("[verde] Roteirização id: RT 9 concluída..."))
        << saida.linhas.join('\n').toStdString();
    EXPECT_TRUE(saida.linhas.constLast().endsWith("\tRota: RT 9"));
}

TEST_P(RavexCommandTest, MonitoramentoSendsAndCancelsTheTripAndCancelsARoute) {
    viagemPronta();
    const Saida envia = executar({"monitoramento", "--romaneio", "10", "envia"});
    EXPECT_EQ(envia.codigo, 0) << envia.linhas.join('\n').toStdString();
    EXPECT_EQ(envia.linhas.value(envia.linhas.size() - 1), "[verde] Notas Fiscal Concluída");
    const Saida cancela = executar({"monitoramento", "--romaneio", "10", "cancela", "--sim"});
    EXPECT_EQ(cancela.codigo, 0) << cancela.linhas.join('\n').toStdString();
    EXPECT_TRUE(coluna("SELECT ID_VIAGEM_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").isNull());

    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR", {{"ID_RETORNO_ROTEIRIZADOR", 55},
                                              {"CODIGO_EMPRESA", 1},
                                              {"NOME_ARQUIVO", "Retorno Integração RAVEX"},
                                              {"SITUACAO", "F"}});
    const Saida rota = executar({"monitoramento", "--retorno", "55", "cancela-rota"});
    EXPECT_EQ(rota.codigo, 0) << rota.linhas.join('\n').toStdString();
    EXPECT_THAT(rota.linhas,
                ElementsAre("[preto] Cancelando Rota...", "[preto] Cancelando Pedidos...",
                            "[verde] Roteirização Cancelada com sucesso..."));
    EXPECT_EQ(executar({"monitoramento", "--retorno", "56", "cancela-rota"}).codigo, 1);
}

TEST_P(RavexCommandTest, InitialLoadOfVehiclesSendsTheNamedOrEveryVehicle) {
    const Saida um = executar({"--sim", "carga-inicial", "veiculos", "--veiculos", "7"});
    EXPECT_EQ(um.codigo, 0) << um.linhas.join('\n').toStdString();
    EXPECT_EQ(um.linhas.value(um.linhas.size() - 1), "[verde] Veículo enviado com sucesso...");
    const Saida todos = executar({"--sim", "carga-inicial", "veiculos", "--todos"});
    EXPECT_EQ(todos.codigo, 0) << todos.linhas.join('\n').toStdString();
    EXPECT_EQ(
        coluna("SELECT ID_INTEGRACAO_RAVEX FROM KORVA_FRO.TIPO_FROTA WHERE CODIGO_TIPO_FROTA = 2")
            .toString(),
        "7002");
    EXPECT_NE(executar({"--sim", "carga-inicial", "veiculos"}).codigo, 0);
    EXPECT_NE(executar({"--sim", "carga-inicial", "veiculos", "--veiculos", "99"}).codigo, 0);
}

} // namespace
