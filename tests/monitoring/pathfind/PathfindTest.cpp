#include "MonitoramentoFixture.h"

#include <gmock/gmock.h>

using monitoring::Cor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class PathfindTest : public MonitoramentoFixture {};
KORVA_BOTH_BACKENDS(PathfindTest);

TEST_P(PathfindTest, EnviaResolveTwiceThenCancelaMovesTheTripThroughItsStates) {
    servico.setConsultasPendentes(1);
    auto m = novo();

    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(estado(), 2);
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].path, "/Authenticate");
    EXPECT_EQ(pedidos[1].path, "/confirmarCarregamento");
    EXPECT_EQ(pedidos[1].body, R"([{"idRoute":"R-77","pois":["P-1","P-2","P-3"]}])");
    EXPECT_EQ(pedidos[1].header("Content-Type"), "application/json");
    EXPECT_THAT(pedidos[1].header("Authorization"), HasSubstr("Bearer pf-token-1"));
    EXPECT_EQ(pedidos[2].method, "POST");
    EXPECT_EQ(pedidos[2].path, "/consultarliberacaoViagem/R-77");
    EXPECT_EQ(pedidos[2].body, "{}");
    EXPECT_THAT(linhas(*m, Cor::Verde), ElementsAre("Carregamento de Pedidos confirmado"));

    // A release still pending is not what Resolve aims at: the action fails until it is done.
    EXPECT_FALSE(m->acionar("Resolve"));
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(linhas(*m, Cor::Destaque).last(),
              "Processo de Liberação Viagem pendente no Pathfind");
    ASSERT_TRUE(m->acionar("Resolve"));
    EXPECT_EQ(estado(), 3);
    EXPECT_EQ(servico.requests().back().method, "GET");
    // The simulator's server reads no body of a GET; the body went with its length.
    EXPECT_EQ(servico.requests().back().header("Content-Length"), "2");

    pessoa.answers.enqueue(true);
    ASSERT_TRUE(m->acionar("Cancela"));
    EXPECT_EQ(estado(), 0);
    EXPECT_EQ(servico.requests().back().path, "/reverterliberacaoViagem/R-77");
    EXPECT_EQ(servico.tokensEmitidos(), 1);
    EXPECT_THAT(identificadores(),
                ElementsAre("Atualização Token INCLUSÃO",
                            "Confirmação de Careregamento Concluído INCLUSÃO",
                            "Liberação de Viagem Concluído INCLUSÃO",
                            "Processo de Liberação de Viagem Concluído INCLUSÃO",
                            "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO"));
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "CHAVE = '10' AND RESOLVE_INTEGRACAO = 0"), 5);
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "JSON_ENVIO = '" +
                                                    QString::fromStdString(servico.baseUrl()) +
                                                    "/liberarViagem/R-77'"),
              0);
}

TEST_P(PathfindTest, ResolveFromStateOneRequestsTheReleaseAndEnviaRunsAgain) {
    tokenGuardado(10);
    estado(1);
    auto m = novo();
    ASSERT_TRUE(m->acionar("Resolve"));
    EXPECT_EQ(servico.requests().back().path, "/liberarViagem/R-77");
    EXPECT_EQ(estado(), 2);
    estado(1);
    ASSERT_TRUE(m->acionar("Envia"));
    EXPECT_EQ(pedidosAo("/confirmarCarregamento"), 1);
    EXPECT_EQ(estado(), 2);
}

TEST_P(PathfindTest, CancelaAnsweredNoDoesNothing) {
    tokenGuardado(10);
    estado(3);
    auto m = novo();
    EXPECT_FALSE(m->acionar("Cancela"));
    EXPECT_EQ(pessoa.texts("confirm"), QStringList{"Atenção! Confirma o cancelamento?!"});
    EXPECT_TRUE(m->linhasLog().isEmpty());
    EXPECT_EQ(servico.requestCount(), 0u);
    EXPECT_EQ(estado(), 3);
}

TEST_P(PathfindTest, RevertNotConfirmedShowsStatusAndAnswerAndKeepsTheState) {
    tokenGuardado(10);
    estado(3);
    servico.enqueue({200, R"({"status":"RUNNING"})", {}, "application/json"});
    auto m = novo();
    pessoa.answers.enqueue(true);
    EXPECT_FALSE(m->acionar("Cancela"));
    EXPECT_THAT(linhas(*m, Cor::Vermelho),
                ElementsAre(R"(statuscode: 200 error: {"status":"RUNNING"})"));
    EXPECT_EQ(estado(), 3);
    // Recorded as the failure it is.
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "RESOLVE_INTEGRACAO = 1 AND IDENTIFICADOR LIKE "
                                                "'Processo de Cancelamento da Liberação de "
                                                "Viagem Pendente%'"),
              1);
}

// Validation: the trip's state, the company's account and the orders' route data.
struct CasoValidacao {
    const char* nome;
    int estado;
    const char* acao;
    const char* sql; // prepares the case
    const char* mensagem;
};

class ValidacaoTest : public MonitoramentoFixture {
  protected:
    void verificar(const CasoValidacao& caso) {
        SCOPED_TRACE(caso.nome);
        tokenGuardado(10);
        estado(caso.estado);
        if (*caso.sql)
            db::execute(caso.sql);
        auto m = novo();
        pessoa.answers.enqueue(true);
        EXPECT_FALSE(m->acionar(caso.acao));
        EXPECT_EQ(linhas(*m, Cor::Vermelho).value(0), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(m->vStatusCode, 999);
        EXPECT_TRUE(m->vErro);
        EXPECT_EQ(servico.requestCount(), 0u);
        EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG"), 0);
        EXPECT_EQ(estado(), caso.estado);
        db::execute("UPDATE KORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 'R-77', "
                    "ROTA_MONITORAMENTO_POI = 'P-' || (SEQUENCIAL_PEDIDO - 100)");
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = 3");
        db::execute("UPDATE KORVA_VEN.ROMANEIO SET CODIGO_EMPRESA = 1, CODIGO_VEICULO = 7");
        db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10");
    }
};
KORVA_BOTH_BACKENDS(ValidacaoTest);

TEST_P(ValidacaoTest, RefusesActionsTheStateOrTheSettingsDoNotAllow) {
    const CasoValidacao casos[] = {
        {"resolve before sending", 0, "Resolve", "",
         "Atenção, viagem não enviada, utilize o botão Envia"},
        {"envia after release", 3, "Envia", "", "Viagem Liberada"},
        {"resolve after release", 3, "Resolve", "", "Viagem Liberada"},
        {"envia while releasing", 2, "Envia", "", "Viagem em Liberação, utilize a opção Resolve"},
        {"cancela before release", 2, "Cancela", "", "Atenção viagem não liberada!"},
        {"order without route", 0, "Envia",
         "UPDATE KORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = NULL WHERE SEQUENCIAL_PEDIDO = 102",
         "Atenção, pedido 102 não possui id de monitoramento informado "},
        {"no point of interest", 0, "Envia",
         "UPDATE KORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = NULL",
         "Atenção, pedido  não possui poi de monitoramento informado "},
        {"vehicle not registered", 0, "Envia", "UPDATE KORVA_VEN.ROMANEIO SET CODIGO_VEICULO = 8",
         "Atenção, romaneio 10 sem veículo cadastrado."},
        {"no vehicle", 1, "Resolve", "UPDATE KORVA_VEN.ROMANEIO SET CODIGO_VEICULO = NULL",
         "Atenção, romaneio 10 sem veículo cadastrado."},
        {"no orders", 0, "Envia", "UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL",
         "Atenção, romaneio 10 sem pedidos."},
        {"romaneio of another company", 0, "Envia",
         "UPDATE KORVA_VEN.ROMANEIO SET CODIGO_EMPRESA = 2",
         "Atenção, romaneio 10 não pertence à empresa 1."},
        {"no account", 0, "Envia", "UPDATE KORVA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = NULL",
         "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique "
         "nos Parâmetros Comerciais, aba Sistema Monitoramento"},
    };
    for (const CasoValidacao& caso : casos)
        verificar(caso);
}

// Each fault of the release query ends the action with its record and a clear red line, and
// changes nothing else.
struct CasoFalha {
    const char* nome;
    peers::Falha falha;
    bool recusada; // the service is not listening at all
    const char* situacao;
    const char* trecho; // expected in the red line
};

class FalhasTest : public MonitoramentoFixture {};
KORVA_BOTH_BACKENDS(FalhasTest);

TEST_P(FalhasTest, EachFaultEndsTheActionWithItsRecord) {
    const CasoFalha casos[] = {
        {"500", peers::Falha::Erro500, false, "Integração Pendente (Servidor)",
         "Internal Server Error - HTTP 500"},
        {"not JSON", peers::Falha::NaoJson, false, "Integração Pendente (Falha)", "<html>"},
        {"array", peers::Falha::ArrayJson, false, "Integração Pendente (Falha)",
         "A resposta não é um objeto JSON."},
        {"no status", peers::Falha::SemMembro, false, "Integração Pendente (Falha)", "mensagem"},
        {"too deep", peers::Falha::Profunda, false, "Integração Pendente (Falha)",
         "A resposta aninha mais de 64 níveis."},
        {"time-out", peers::Falha::SemResposta, false, "ERRO DESCONHECIDO", "Tempo limite"},
        {"refused", peers::Falha::Nenhuma, true, "ERRO DESCONHECIDO", "Connection refused"},
    };
    tokenGuardado(10);
    estado(2);
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.setFalha("consultaliberacaoViagem", caso.falha);
        const QString url =
            caso.recusada ? "http://127.0.0.1:1" : QString::fromStdString(servico.baseUrl());
        enderecoDaConta(url);
        const int registros = count("KORVA_MAT.INTEGRACAO_LOG");
        const QString ponteiroLogin = ponteiro("Authenticate");
        auto m = novo();
        EXPECT_FALSE(m->acionar("Resolve"));
        const QStringList vermelhas = linhas(*m, Cor::Vermelho);
        ASSERT_EQ(vermelhas.size(), 1);
        EXPECT_THAT(vermelhas[0].toStdString(),
                    HasSubstr("Atenção! Falha na Liberação da Viagem - "));
        EXPECT_THAT(vermelhas[0].toStdString(), HasSubstr(caso.trecho));
        EXPECT_EQ(m->linhasLog().last().texto, "Operation aborted");
        EXPECT_EQ(estado(), 2);
        EXPECT_EQ(tokenDaConta(), kTokenAntigo);
        EXPECT_EQ(ponteiro("Authenticate"), ponteiroLogin);
        EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG"), registros + 1);
        db::Query q("SELECT IDENTIFICADOR, SITUACAO, JSON_ENVIO, JSON_RETORNO "
                    "FROM KORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC");
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Processo de Liberação de Viagem Pendente INCLUSÃO");
        EXPECT_EQ(q.value(1).toString(), caso.situacao);
        EXPECT_EQ(q.value(2).toString(), "Apenas url: " + url + "/consultaliberacaoViagem/R-77");
        // The row keeps what the failure line said, not the bare abort; a line shows the head
        // and the tail of a long answer, the row holds it whole.
        const QString registro = q.value(3).toString();
        if (vermelhas[0].size() < 2000)
            EXPECT_EQ(registro, vermelhas[0]);
        else
            EXPECT_TRUE(registro.startsWith(vermelhas[0].left(1500)) &&
                        registro.endsWith(vermelhas[0].right(500)) &&
                        registro.size() > vermelhas[0].size());
    }
}

// Each operation failing each way a peer fails: the action fails, the manifest keeps the state
// its last success gave it, the failure is recorded, a line holds at most a screenful of the
// answer, and no table but the integration log changes its rows.
TEST_P(FalhasTest, EveryOperationFailingEveryWayIsRecordedAndChangesNoRows) {
    const struct {
        const char* operacao;
        const char* acao;
        int inicio;
        int fim;
    } operacoes[] = {
        {"Authenticate", "Envia", 0, 0},
        {"confirmarCarregamento", "Envia", 0, 0},
        {"consultarliberacaoViagem", "Envia", 0, 1},
        {"liberarViagem", "Resolve", 1, 1},
        {"consultaliberacaoViagem", "Resolve", 2, 2},
        {"reverterliberacaoViagem", "Cancela", 3, 3},
    };
    std::vector<peers::Falha> falhas(std::begin(kFalhasDeResposta), std::end(kFalhasDeResposta));
    falhas.push_back(peers::Falha::SemResposta);
    for (const auto& caso : operacoes)
        for (const peers::Falha falha : falhas) {
            SCOPED_TRACE(std::string(caso.operacao) + " " + std::to_string(int(falha)));
            if (std::string(caso.operacao) == "Authenticate")
                db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET TOKEN = NULL");
            else
                tokenGuardado(10);
            estado(caso.inicio);
            // Pathfind confirms a loading by its status alone: a 200 whatever its body is one.
            if (std::string(caso.operacao) == "confirmarCarregamento" &&
                falha == peers::Falha::NaoJson)
                continue;
            servico.setFalha(caso.operacao, falha);
            const QMap<QString, int> antes = rowsOfEveryTable();
            pessoa.answers.enqueue(true);
            auto m = novo();
            EXPECT_FALSE(m->acionar(caso.acao));
            servico.setFalha(caso.operacao, peers::Falha::Nenhuma);
            pessoa.answers.clear();
            EXPECT_EQ(estado(), caso.fim);
            EXPECT_FALSE(linhas(*m, Cor::Vermelho).isEmpty()) << textoDoLog(*m).toStdString();
            EXPECT_LT(linhaMaisLonga(*m), 2100);
            EXPECT_EQ(resolveDoUltimoRegistro(), 1);
            expectOnlyTableGrew(antes, "KORVA_MAT.INTEGRACAO_LOG");
        }
}

// A release Pathfind may have applied without its answer arriving: the line and the failure row
// say the outcome is unknown, and the manifest keeps its state.
TEST_P(FalhasTest, AReleaseWhoseAnswerWasLostIsRecordedAsUnknown) {
    tokenGuardado(10);
    estado(1);
    servico.setFalha("liberarViagem", peers::Falha::Perdida);
    auto m = novo();
    EXPECT_FALSE(m->acionar("Resolve"));
    const QString desconhecido = "O resultado é desconhecido";
    EXPECT_TRUE(linhas(*m, Cor::Vermelho).value(0).contains(desconhecido))
        << textoDoLog(*m).toStdString();
    EXPECT_TRUE(db::scalar("SELECT JSON_RETORNO FROM KORVA_MAT.INTEGRACAO_LOG "
                           "ORDER BY ID_INTEGRACAO_LOG DESC")
                    .toString()
                    .contains(desconhecido));
    EXPECT_EQ(estado(), 1);
}

TEST_P(FalhasTest, OnlyTheDocumentedStatusCodesAreSuccess) {
    tokenGuardado(10);
    servico.enqueue({201, "{}", {}, "application/json"});
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(estado(), 0);
    EXPECT_THAT(linhas(*m, Cor::Vermelho).value(0).toStdString(),
                HasSubstr("Atenção! Falha na Confirmação do Carregamento de Pedidos - {}, verique "
                          "no console de integração"));
    EXPECT_EQ(identificadores().last(), "Confirmação de Careregamento Pendente INCLUSÃO");

    estado(1);
    servico.enqueue({200, "{}", {}, "application/json"});
    EXPECT_FALSE(m->acionar("Resolve"));
    EXPECT_EQ(estado(), 1);
    EXPECT_EQ(identificadores().last(), "Liberação de Viagem Pendente INCLUSÃO");
}

TEST_P(FalhasTest, AMissingResourceIsReportedAsTheLoginMessage) {
    tokenGuardado(10);
    db::execute(
        "DELETE FROM KORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'confirmarCarregamento'");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_THAT(linhas(*m, Cor::Vermelho),
                ElementsAre("Atenção, recurso login não parametrizado no Console de Integração"));
    EXPECT_EQ(m->vIdentificador, "Autenticação Pendente");
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG"), 0);
    EXPECT_EQ(servico.requestCount(), 0u);
    EXPECT_EQ(estado(), 0);
}

} // namespace
