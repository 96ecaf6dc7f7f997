#include "MonitoramentoFixture.h"
#include "support/Roteirizacao.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <gmock/gmock.h>
#include <iostream>

using ::testing::ElementsAre;

namespace {

// roteirizacao monitoramento, run as a separate program on the test's database.
class MonitoramentoCommandTest : public MonitoramentoFixture {
  protected:
    struct Saida {
        int codigo = -1;
        QStringList linhas;
    };

    // The database option goes before the subcommand, so each call names only the action and its
    // arguments.
    Saida executar(const QStringList& argumentos) {
        const auto r = testsupport::executarRoteirizacao(QStringList{"--db", url()} + argumentos);
        return {r.codigo, r.linhas()};
    }
};
KORVA_BOTH_BACKENDS(MonitoramentoCommandTest);

TEST_P(MonitoramentoCommandTest, PrintsEachLineWithItsColourAndExitsByTheOutcome) {
    const Saida envia = executar({"monitoramento", "--romaneio", "10", "envia"});
    EXPECT_EQ(envia.codigo, 0);
    EXPECT_THAT(envia.linhas,
                ElementsAre("[preto] Integração Monitoramento de Viagens..",
                            "[preto] Enviando Carregamento dos Pedidos",
                            "[verde] Carregamento de Pedidos confirmado",
                            "[preto] Enviando Liberação de Viagem",
                            "[destaque] Liberação de Viagem enviada, utilize o botão Resolve para "
                            "verificar se a Viagem foi Liberada pelo sistema de monitoramento"));
    // State 2 means sent and awaiting release; the two runs below start from it and must leave it
    // unchanged.
    EXPECT_EQ(estado(), 2);

    // The fault is set in the test's process but affects the next run, because that run talks to
    // the same simulated service.
    servico.setFalha("consultaliberacaoViagem", peers::Falha::Erro500);
    const Saida resolve = executar({"monitoramento", "--romaneio", "10", "resolve"});
    EXPECT_EQ(resolve.codigo, 1);
    // value() gives an empty text when the line is missing, so a short output fails the check
    // instead of stopping the program.
    EXPECT_THAT(resolve.linhas.value(1).toStdString(),
                ::testing::StartsWith("[vermelho] Atenção! Falha na Liberação da Viagem - "));
    EXPECT_EQ(estado(), 2);
    for (const QString& linha : envia.linhas + resolve.linhas)
        EXPECT_FALSE(linha.contains(kUuid) || linha.contains(tokenDaConta()));

    const Saida cancela = executar({"monitoramento", "--romaneio", "10", "cancela"});
    EXPECT_EQ(cancela.codigo, 1); // no --sim: the question is answered No
    EXPECT_EQ(estado(), 2);
}

// With --formato json stdout is one object: the manifest acted on, the red lines as failures, the
// exit status; the coloured lines go to stderr.
TEST_P(MonitoramentoCommandTest, TheJsonSummaryHoldsTheManifestAndTheFailedLines) {
    executar({"monitoramento", "--romaneio", "10", "envia"});
    servico.setFalha("consultaliberacaoViagem", peers::Falha::Erro500);
    const auto r = testsupport::executarRoteirizacao(
        {"--db", url(), "monitoramento", "--romaneio", "10", "resolve", "--formato", "json"});
    EXPECT_EQ(r.codigo, 1);
    ASSERT_EQ(r.linhas().size(), 1) << r.saida.toStdString();
    const QJsonObject resumo = QJsonDocument::fromJson(r.saida.toUtf8()).object();
    EXPECT_EQ(resumo["comando"].toString(), "monitoramento");
    EXPECT_EQ(resumo["status"].toInt(), 1);
    EXPECT_EQ(resumo["romaneios"].toArray(), QJsonArray{10});
    ASSERT_EQ(resumo["falhas"].toArray().size(), 1) << r.saida.toStdString();
    EXPECT_TRUE(resumo["falhas"].toArray().first().toString().startsWith(
        "Atenção! Falha na Liberação da Viagem - "));
    EXPECT_TRUE(r.erro.contains("[vermelho] Atenção!")) << r.erro.toStdString();
    EXPECT_EQ(estado(), 2);
}

TEST_P(MonitoramentoCommandTest, UnknownRomaneioOrActionFails) {
    EXPECT_NE(executar({"monitoramento", "--romaneio", "999", "envia"}).codigo, 0);
    EXPECT_NE(executar({"monitoramento", "--romaneio", "10", "apaga"}).codigo, 0);
    // Both calls have to be turned down before the service is contacted.
    EXPECT_EQ(servico.requestCount(), 0u);
}

TEST_P(MonitoramentoCommandTest, ARomaneioOfAnotherCompanyOrNoneIsRefused) {
    // The permission is stored under the database session's user, whose expression differs between
    // backends and so comes from the dialect.
    const QString usuario = db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    // Both companies exist and are permitted to this user, so the refusals below can only come
    // from the romaneio.
    for (const int empresa : {1, 2}) {
        insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", "EMPRESA"}});
        insert("KORVA.PERMISSAO_USUARIO_EMPRESA",
               {{"USUARIO", usuario}, {"CODIGO_EMPRESA", empresa}});
    }
    // One romaneio that exists but belongs elsewhere and one that does not exist: both get the
    // same wording.
    const struct {
        QStringList argumentos;
        const char* linha;
    } casos[] = {
        {{"--empresa", "2", "--romaneio", "10"},
         "[vermelho] Atenção, romaneio 10 não pertence à empresa 2."},
        {{"--empresa", "1", "--romaneio", "999"},
         "[vermelho] Atenção, romaneio 999 não pertence à empresa 1."},
    };
    for (const auto& caso : casos) {
        const Saida saida =
            executar(QStringList{"monitoramento"} + caso.argumentos + QStringList{"envia"});
        EXPECT_EQ(saida.codigo, 1);
        // The refusal is the only line printed, so the action's usual opening line never appeared.
        EXPECT_THAT(saida.linhas, ElementsAre(caso.linha));
    }
    EXPECT_EQ(servico.requestCount(), 0u);
    EXPECT_EQ(estado(), 0);
}

} // namespace
