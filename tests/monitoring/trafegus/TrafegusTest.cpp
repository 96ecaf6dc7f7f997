#include "TrafegusFixture.h"
#include "monitoring/trafegus/ViagemTrafegus.h"
#include "peers/RestPeer.h"

#include <QTimeZone>
#include <gmock/gmock.h>
#include <map>

using monitoring::Cor;
using monitoring::Json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class TrafegusTest : public TrafegusFixture {
  protected:
    // The trip body the simulator received.
    Json corpoDaViagem() {
        for (const peers::RecordedRequest& r : servico.requests())
            if (r.path == "/InserirViagem")
                return Json::parse(r.body);
        return {};
    }
};
KORVA_BOTH_BACKENDS(TrafegusTest);

TEST_P(TrafegusTest, EnviaCreatesWhatTrafegusLacksThenInsertsAndEffectsTheTrip) {
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();

    EXPECT_THAT(caminhos(),
                ElementsAre("GET /BuscarVeiculo/ABC1D23", "POST /EnviarVeiculo",
                            "GET /BuscarMotorista/12345678901", "POST /EnviarMotorista",
                            "GET /BuscarAjudante/98765432100", "POST /EnviarAjudante",
                            "GET /BuscarTransportador/44555666000177", "POST /EnviarTransportador",
                            "POST /InserirViagem", "PUT /AtualizarViagem/5005"));
    const auto pedidos = servico.requests();
    EXPECT_EQ(pedidos[1].body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]})");
    EXPECT_EQ(pedidos[3].body,
              R"({"motorista":[{"cpf_motorista":"12345678901","nome":"JOAO MOTORISTA"}]})");
    EXPECT_EQ(pedidos[5].body,
              R"({"ajudante":[{"cpf_ajudante":"98765432100","nome":"PEDRO AJUDANTE"}]})");
    EXPECT_EQ(pedidos[7].body, R"({"transportador":[{"documento_transportador":"44555666000177",)"
                               R"("tipo_pessoa":"pjur","nome":"TRANSPORTES RAPIDO LTDA",)"
                               R"("razao_social":"TRANSPORTES RAPIDO LTDA"}]})");
    EXPECT_EQ(pedidos[9].body, R"( {"status_viagem": {"id_novo_status": 1}})");
    for (const peers::RecordedRequest& r : pedidos) {
        EXPECT_EQ(r.header("X-App-Trafegus"), "042") << r.path;
        EXPECT_EQ(r.basicAuthUser, "usuario.tf") << r.path;
        EXPECT_EQ(r.header("Content-Type"), "application/json") << r.path;
    }

    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(coluna("SELECT ID_VIAGEM_TRAFEGUS FROM KORVA_VEN.ROMANEIO").toLongLong(), 5005);
    EXPECT_EQ(coluna("SELECT ID_INTEGRACAO_TRAFEGUS FROM KORVA_FRO.EQUIPAMENTO").toLongLong(),
              servico.codigoDe("veiculo", "ABC1D23"));
    EXPECT_EQ(coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM KORVA_RH.FUNCIONARIO "
                     "WHERE CODIGO_FUNCIONARIO = 20")
                  .toLongLong(),
              servico.codigoDe("motorista", "12345678901"));
    EXPECT_EQ(coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM KORVA_RH.FUNCIONARIO "
                     "WHERE CODIGO_FUNCIONARIO = 30")
                  .toLongLong(),
              servico.codigoDe("ajudante", "98765432100"));
    EXPECT_THAT(linhas(*m, Cor::Verde),
                ElementsAre("Veículo enviado com sucesso!", "Motorista enviado com sucesso!",
                            "Ajudante não encontrado, iniciando inclusão do ajudante",
                            "Ajudante enviado com sucesso!",
                            "Transportador não encontrado, iniciando inclusão do transportador",
                            "Transportador enviado com sucesso!", "Viagem enviado com sucesso!",
                            "Viagem Efetivada com sucesso!"));
    EXPECT_THAT(
        identificadores(),
        ElementsAre(
            "BuscarVeiculo Placa: ABC1D23 CONSULTA", "EnviarVeiculo Placa: ABC1D23 INCLUSÃO",
            "BuscarMotorista Romaneio: 10 CONSULTA", "EnviarMotorista Romaneio: 10 INCLUSÃO",
            "BuscarAjudante Romaneio:10 CONSULTA", "EnviarAjudante Romaneio: 10 INCLUSÃO",
            "BuscarTransportador Romaneio: 10 CONSULTA",
            "EnviarTransportador Romaneio: 10 INCLUSÃO", "InserirViagem Romaneio: 10 INCLUSÃO",
            "Efetivando viagem INCLUSÃO"));
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "JSON_ENVIO = '" +
                                                    QString::fromStdString(servico.baseUrl()) +
                                                    "/BuscarVeiculo/ABC1D23' AND CHAVE = '10'"),
              1);
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "IDENTIFICADOR = 'Efetivando viagem INCLUSÃO' "
                                                "AND JSON_ENVIO = '{}'"),
              1);
}

TEST_P(TrafegusTest, KnownVehicleDriverAndCarrierAreFoundAndNotCreated) {
    servico.conhecer("veiculo", "ABC1D23", 71);
    servico.conhecer("motorista", "12345678901", 72);
    servico.conhecer("transportador", "44555666000177", 73);
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL");
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(),
                ElementsAre("GET /BuscarVeiculo/ABC1D23", "GET /BuscarMotorista/12345678901",
                            "GET /BuscarTransportador/44555666000177", "POST /InserirViagem",
                            "PUT /AtualizarViagem/5001"));
    EXPECT_THAT(linhas(*m, Cor::Verde),
                ElementsAre("Veículo encontrado, iniciando atualização do veículo",
                            "Motorista encontrado, iniciando atualização do motorista",
                            "Transportador encontrado", "Viagem enviado com sucesso!",
                            "Viagem Efetivada com sucesso!"));
    EXPECT_EQ(coluna("SELECT ID_INTEGRACAO_TRAFEGUS FROM KORVA_FRO.EQUIPAMENTO").toInt(), 71);
    EXPECT_EQ(coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM KORVA_RH.FUNCIONARIO "
                     "WHERE CODIGO_FUNCIONARIO = 20")
                  .toInt(),
              72);
    EXPECT_EQ(estado(), 2);
}

// A look-up answering a code that is no number ends the action without a found line.
TEST_P(TrafegusTest, AnInvalidFoundCodeEndsTheActionWithoutAFoundLine) {
    servico.enqueue(peers::jsonAnswer(200, Json{{"codigo", "12x"}}));
    const int equipamentos =
        coluna("SELECT COUNT(*) FROM KORVA_FRO.EQUIPAMENTO WHERE ID_INTEGRACAO_TRAFEGUS IS NULL")
            .toInt();
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_THAT(linhas(*m, Cor::Verde), ElementsAre());
    EXPECT_THAT(linhas(*m, Cor::Vermelho),
                ElementsAre("Atenção! Falha na Busca de Veículo - Código Trafegus inválido: 12x"));
    EXPECT_EQ(
        coluna("SELECT COUNT(*) FROM KORVA_FRO.EQUIPAMENTO WHERE ID_INTEGRACAO_TRAFEGUS IS NULL")
            .toInt(),
        equipamentos);
    EXPECT_EQ(estado(), 0);
}

// A creation Trafegus applied but whose answer was lost is found by the next run's look-up:
// nothing is created twice.
TEST_P(TrafegusTest, ACreationWhoseAnswerWasLostIsFoundByTheNextLookUp) {
    for (const char* criacao :
         {"EnviarVeiculo", "EnviarMotorista", "EnviarAjudante", "EnviarTransportador"})
        servico.setFalha(criacao, peers::Falha::Perdida);
    int execucoes = 0;
    while (estado() != 2 && execucoes < 6) {
        ++execucoes;
        auto m = novo();
        m->acionar("Envia");
    }
    EXPECT_EQ(estado(), 2);
    std::map<std::string, int> envios;
    for (const peers::RecordedRequest& r : servico.requests())
        if (r.method == "POST")
            ++envios[r.path];
    EXPECT_EQ(envios["/EnviarVeiculo"], 1);
    EXPECT_EQ(envios["/EnviarMotorista"], 1);
    EXPECT_LE(envios["/EnviarAjudante"], 1);
    EXPECT_EQ(envios["/EnviarTransportador"], 1);
    EXPECT_EQ(coluna("SELECT ID_INTEGRACAO_TRAFEGUS FROM KORVA_FRO.EQUIPAMENTO").toLongLong(),
              servico.codigoDe("veiculo", "ABC1D23"));
}

// Each operation of "Envia" failing each way a peer fails: the action fails, the manifest keeps
// its state, the failure is recorded, and no table but the integration log changes its rows.
TEST_P(TrafegusTest, EveryFailingOperationOfEnviaKeepsTheManifestAndIsRecorded) {
    const char* const operacoes[] = {
        "BuscarVeiculo",       "EnviarVeiculo",       "BuscarMotorista", "EnviarMotorista",
        "BuscarTransportador", "EnviarTransportador", "InserirViagem"};
    for (const char* operacao : operacoes)
        for (const peers::Falha falha : kFalhasDeResposta) {
            SCOPED_TRACE(std::string(operacao) + " " + std::to_string(int(falha)));
            estado(0);
            servico.esquecerCadastros();
            servico.setFalha(operacao, falha);
            const QMap<QString, int> antes = rowsOfEveryTable();
            auto m = novo();
            EXPECT_FALSE(m->acionar("Envia"));
            servico.setFalha(operacao, peers::Falha::Nenhuma);
            EXPECT_EQ(estado(), 0);
            EXPECT_FALSE(linhas(*m, Cor::Vermelho).isEmpty());
            EXPECT_EQ(resolveDoUltimoRegistro(), 1);
            expectOnlyTableGrew(antes, "KORVA_MAT.INTEGRACAO_LOG");
        }
}

// The assistant sent is one that has a document: never a look-up with an empty one.
TEST_P(TrafegusTest, OnlyAnAssistantWithADocumentIsLookedUp) {
    const struct {
        const char* sql;
        const char* caminho; // the assistant's look-up, empty when none
    } casos[] = {
        {"UPDATE KORVA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL, CODIGO_ENTREGADOR2 = 31",
         "GET /BuscarAjudante/55566677788"},
        {"UPDATE KORVA_VEN.ENTIDADE SET CPF_CNPJ = ' - ' WHERE ID_ENTIDADE = 61", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sql);
        db::execute(caso.sql);
        estado(0);
        servico.clearRequests();
        auto m = novo();
        ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
        QStringList ajudante = caminhos().filter("Ajudante/");
        EXPECT_EQ(ajudante.value(0), caso.caminho);
        EXPECT_THAT(caminhos(), Not(Contains("GET /BuscarAjudante/")));
    }
    EXPECT_EQ(coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM KORVA_RH.FUNCIONARIO "
                     "WHERE CODIGO_FUNCIONARIO = 31")
                  .toLongLong(),
              servico.codigoDe("ajudante", "55566677788"));
}

// A refused creation writes "Falha! " with the error list and ends the chain before the trip
// insert, except the assistant's.
TEST_P(TrafegusTest, ARefusedCreationEndsTheChainBeforeTheInsert) {
    const struct {
        const char* operacao;
        const char* chave;
        bool encerra;
    } casos[] = {{"EnviarVeiculo", "Romaneio: 10", true},
                 {"EnviarMotorista", "50", true},
                 {"EnviarTransportador", "44555666000177", true},
                 {"EnviarAjudante", "60", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        estado(0);
        db::execute("DELETE FROM KORVA_MAT.INTEGRACAO_LOG");
        servico.clearRequests();
        servico.esquecerCadastros();
        servico.recusar(caso.operacao);
        auto m = novo();
        // A refused assistant leaves the trip effected: the action reached its aim.
        EXPECT_EQ(m->acionar("Envia"), !caso.encerra);
        servico.recusar(caso.operacao, false);
        EXPECT_THAT(linhas(*m, Cor::Vermelho),
                    Contains(R"(Falha! [{"mensagem":"Recusado pelo simulador"}])"));
        EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG",
                        QString("RESOLVE_INTEGRACAO = 1 AND SITUACAO = 'Integração Pendente "
                                "(Falha)' AND CHAVE = '%1'")
                            .arg(caso.chave)),
                  1);
        EXPECT_EQ(caminhos().contains("POST /InserirViagem"), !caso.encerra);
        EXPECT_EQ(estado(), caso.encerra ? 0 : 2);
        EXPECT_EQ(m->vErro, caso.encerra);
    }
}

TEST_P(TrafegusTest, ARefusedInsertShowsTheErrorListAndKeepsStateZero) {
    servico.recusar("InserirViagem");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(linhas(*m, Cor::Vermelho).value(0), R"([{"mensagem":"Recusado pelo simulador"}])");
    EXPECT_EQ(estado(), 0);
    EXPECT_EQ(coluna("SELECT ID_VIAGEM_TRAFEGUS FROM KORVA_VEN.ROMANEIO").toInt(), 0);
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "IDENTIFICADOR = 'InserirViagem Romaneio: 10 "
                                                "INCLUSÃO' AND SITUACAO = 'Integração Pendente "
                                                "(Falha)'"),
              1);
    EXPECT_TRUE(caminhos().filter("AtualizarViagem").isEmpty());
}

TEST_P(TrafegusTest, ABrokenAnswerAbortsTheActionAndRecordsTheFailedExchange) {
    const struct {
        const char* operacao;
        peers::Falha falha;
        const char* linha;
        const char* identificador;
    } casos[] = {
        {"BuscarVeiculo", peers::Falha::NaoJson, "Atenção! Falha na Busca de Veículo - ",
         "BuscarVeiculo Placa: ABC1D23 INCLUSÃO"},
        {"EnviarMotorista", peers::Falha::SemMembro, "Atenção! Falha no Envio do Motorista - ",
         "EnviarMotorista Romaneio: 10 INCLUSÃO"},
        {"InserirViagem", peers::Falha::Erro500, "Atenção! Falha no Envio de Viagem - ",
         "InserirViagem Romaneio: 10 INCLUSÃO"},
        {"BuscarVeiculo", peers::Falha::Profunda, "Atenção! Falha na Busca de Veículo - ",
         "BuscarVeiculo Placa: ABC1D23 INCLUSÃO"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        db::execute("DELETE FROM KORVA_MAT.INTEGRACAO_LOG");
        servico.setFalha(caso.operacao, caso.falha);
        auto m = novo();
        EXPECT_FALSE(m->acionar("Envia"));
        servico.setFalha(caso.operacao, peers::Falha::Nenhuma);
        EXPECT_THAT(linhas(*m, Cor::Vermelho).value(0).toStdString(),
                    ::testing::StartsWith(caso.linha));
        EXPECT_EQ(m->linhasLog().last().texto, "Operation aborted");
        EXPECT_EQ(identificadores().last(), caso.identificador);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_P(TrafegusTest, ARefusedEffectLeavesStateOneForResolveThenCancelaCancels) {
    servico.recusar("AtualizarViagem");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(estado(), 1);
    EXPECT_EQ(linhas(*m, Cor::Vermelho).value(0),
              R"({"error":[{"mensagem":"Recusado pelo simulador"}]})");
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG",
                    "IDENTIFICADOR = 'Efetivando viagem INCLUSÃO' AND SITUACAO = 'Integração "
                    "Pendente (Cliente)'"),
              1);
    servico.recusar("AtualizarViagem", false);

    EXPECT_FALSE(m->acionar("Envia")); // a scheduled trip is resolved, not sent again
    EXPECT_EQ(linhas(*m, Cor::Vermelho).last(),
              "Atenção Viagem Agendada, utilize a opção resolve!");
    ASSERT_TRUE(m->acionar("Resolve")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(caminhos().last(),
              "PUT /AtualizarViagem/" +
                  coluna("SELECT ID_VIAGEM_TRAFEGUS FROM KORVA_VEN.ROMANEIO").toString());
    EXPECT_TRUE(m->acionar("Resolve")); // state 2: nothing to do
    EXPECT_EQ(caminhos().size(), 11);
}

TEST_P(TrafegusTest, CancelaCancelsFromStatesOneAndTwoAndARefusalKeepsTheState) {
    for (const int inicial : {1, 2}) {
        SCOPED_TRACE(inicial);
        estado(inicial, 4242);
        auto m = novo();
        pessoa.answers.enqueue(true);
        ASSERT_TRUE(m->acionar("Cancela")) << textoDoLog(*m).toStdString();
        EXPECT_EQ(estado(), 3);
        EXPECT_EQ(servico.requests().back().path, "/cancelarViagem/4242");
        EXPECT_EQ(servico.requests().back().body, R"( {"status_viagem": {"id_novo_status": 2}})");
        EXPECT_THAT(linhas(*m, Cor::Verde), ElementsAre("Viagem Cancelada com sucesso!"));
    }
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "IDENTIFICADOR = 'Cancelamento viagem INCLUSÃO'"),
              2);

    estado(2, 4242);
    servico.recusar("cancelarViagem");
    auto m = novo();
    pessoa.answers.enqueue(true);
    EXPECT_FALSE(m->acionar("Cancela"));
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(linhas(*m, Cor::Vermelho).value(0),
              R"({"error":[{"mensagem":"Recusado pelo simulador"}]})");

    servico.setFalha("cancelarViagem", peers::Falha::Erro500);
    pessoa.answers.enqueue(true);
    EXPECT_FALSE(m->acionar("Cancela"));
    EXPECT_THAT(linhas(*m, Cor::Vermelho).last().toStdString(),
                ::testing::StartsWith("Atenção! Falha no cancelamento da viagem - "));
    EXPECT_NE(m->linhasLog().last().texto, "Operation aborted");
    EXPECT_EQ(estado(), 2);
}

TEST_P(TrafegusTest, AManifestWithoutInvoicesSendsAnEmptyTripListAndNoCarrier) {
    db::execute("UPDATE KORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(corpoDaViagem(), Json::parse(R"({"viagem": []})"));
    EXPECT_TRUE(caminhos().filter("Transportador").isEmpty());
    EXPECT_EQ(linhas(*m, Cor::Vermelho).value(0), R"([{"mensagem":"viagem sem dados"}])");
    EXPECT_EQ(estado(), 0);
}

TEST_P(TrafegusTest, TheApplicationCodeMustBeThreeDigitsAndIsNamedWithItsFile) {
    const struct {
        QByteArray conteudo;
        const char* trecho;
    } casos[] = {
        {"[Trafegus]\n", "ausente no arquivo"},
        {"[Trafegus]\nCodigoAplicacao=42a\n",
         "linha 2: valor inválido de \"Trafegus/CodigoAplicacao\": \"42a\" (esperado 3 dígitos)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.trecho);
        configuracao(caso.conteudo);
        auto m = novo();
        EXPECT_FALSE(m->acionar("Envia"));
        const QString texto = textoDoLog(*m);
        EXPECT_THAT(texto.toStdString(), HasSubstr(caso.trecho));
        EXPECT_THAT(texto.toStdString(), HasSubstr("Trafegus/CodigoAplicacao"));
        EXPECT_THAT(texto.toStdString(), HasSubstr(arquivoConfiguracao.fileName().toStdString()));
        EXPECT_EQ(servico.requestCount(), 0u);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_P(TrafegusTest, TheAccountsSecretsStayOutOfLinesAndRows) {
    servico.setFalha("BuscarVeiculo", peers::Falha::SemMembro);
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = :p "
                "WHERE NOME_RECURSO = 'BuscarVeiculo'",
                {{"p", QString("/BuscarVeiculo/") + kSenha + "/"}});
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    const QByteArray basico = QByteArray("usuario.tf:") + kSenha;
    for (const QString& segredo : {QString(kSenha), QString::fromLatin1(basico.toBase64())}) {
        EXPECT_FALSE(textoDoLog(*m).contains(segredo));
        EXPECT_FALSE(textoDosRegistros().contains(segredo));
    }
    EXPECT_GT(count("KORVA_MAT.INTEGRACAO_LOG"), 0);
}

// The trip body, built for a fixed moment, against the body written by hand.
TEST_P(TrafegusTest, TheTripBodyHoldsEveryMemberInOrder) {
    const QDateTime agora(QDate(2024, 5, 1), QTime(8, 30), QTimeZone(-3 * 3600));
    const Json esperado = Json::parse(R"({"viagem": [{
        "viag_codigo_externo": "10", "viag_ttra_codigo": "1", "viag_pgpg_codigo": "PGR-9",
        "documento_transportador": "44555666000177",
        "veiculos": [{"placa": "ABC1D23"}],
        "motoristas": [{"cpf_moto": "12345678901"}],
        "viag_previsao_inicio": "2024-05-01T08:40:00.000-03:00",
        "viag_previsao_fim": "2024-05-02T08:30:00.000-03:00",
        "coordenadas": "abc~def",
        "origem": {"vloc_descricao": "KORVA MATRIZ", "logradouro": "Rua A", "complemento": "",
                   "cep": "78000-000", "numero": "10", "bairro": "Centro",
                   "cida_descricao_ibge": "Cuiabá", "sigla_estado": "MT", "pais": "",
                   "refe_latitude": "-15.601", "refe_longitude": "-56.097"},
        "locais": [
            {"vloc_descricao": "PADARIA BOA", "logradouro": "AVENIDA DAS FLORES,55",
             "complemento": "", "cep": "78110000", "numero": "55", "bairro": "CRISTO REI",
             "cida_descricao_ibge": "5108402", "sigla_estado": "MT", "pais": "",
             "refe_latitude": "-15.65", "refe_longitude": "-56.13"},
            {"vloc_descricao": "MERCADO SAO JOAO", "logradouro": "RUA DA CONCEICAO,100",
             "complemento": "", "cep": "78005100", "numero": "100", "bairro": "CENTRO",
             "cida_descricao_ibge": "5103403", "sigla_estado": "MT", "pais": "",
             "refe_latitude": "-15.601234", "refe_longitude": "-56.097876",
             "conhecimentos": [{"vlco_numero": "3001", "vlco_valor": "120,75",
                                "notas_fiscais": [{"vnfi_numero": "5001", "vnfi_pedido": "101",
                                                   "vnfi_valor": "1500,5"}]}]}],
        "destino": {"vloc_descricao": "PADARIA BOA", "logradouro": "AVENIDA DAS FLORES,55",
                    "complemento": "", "cep": "78110000", "numero": "55", "bairro": "CRISTO REI",
                    "cida_descricao_ibge": "5108402", "sigla_estado": "MT", "pais": "",
                    "refe_latitude": "-15.65", "refe_longitude": "-56.13"}
    }]})");
    EXPECT_EQ(monitoring::corpoViagemTrafegus(1, 10, "abc~def", agora).dump(2), esperado.dump(2));

    // A destination state that is missing or blank crosses no border.
    for (const char* uf : {"NULL", "''", "' '"}) {
        db::execute(QString("UPDATE KORVA_MAT.NOTA_SAIDA SET UF_DESTINO = %1").arg(uf));
        EXPECT_EQ(
            monitoring::corpoViagemTrafegus(1, 10, "", agora)["viagem"][0]["viag_ttra_codigo"], "1")
            << uf;
    }
    db::execute("UPDATE KORVA_MAT.NOTA_SAIDA SET UF_DESTINO = 'MT'");

    // The destination's own transport documents; one invoice to another state makes it "2".
    db::execute("UPDATE KORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 3 - ORDEM_CARREGAMENTO");
    db::execute("UPDATE KORVA_MAT.NOTA_SAIDA SET UF_DESTINO = 'GO' WHERE NUMERO = 5002");
    const Json viagem = monitoring::corpoViagemTrafegus(1, 10, "", agora)["viagem"][0];
    EXPECT_EQ(viagem["viag_ttra_codigo"], "2");
    EXPECT_EQ(viagem["destino"]["vloc_descricao"], "MERCADO SAO JOAO");
    EXPECT_EQ(viagem["destino"]["conhecimentos"],
              esperado["viagem"][0]["locais"][1]["conhecimentos"]);
    EXPECT_FALSE(viagem["locais"][1].contains("conhecimentos"));

    // What goes out is that body, with the forecasts of the moment of sending.
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    Json enviado = corpoDaViagem();
    EXPECT_EQ(enviado["viagem"][0]["documento_transportador"], "44555666000177");
    EXPECT_EQ(enviado["viagem"][0].size(), esperado["viagem"][0].size());
}

// An order without a loading order is the last stop on either backend: the same manifest sends
// the same trip.
TEST_P(TrafegusTest, AnOrderWithoutALoadingOrderIsTheLastStop) {
    const QDateTime agora(QDate(2024, 5, 1), QTime(8, 30), QTimeZone(-3 * 3600));
    db::execute("UPDATE KORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = NULL "
                "WHERE SEQUENCIAL_PEDIDO = 102");
    const Json viagem = monitoring::corpoViagemTrafegus(1, 10, "", agora)["viagem"][0];
    EXPECT_EQ(viagem["destino"]["vloc_descricao"], "MERCADO SAO JOAO");
}

TEST(TrafegusEnderecoTest, StreetAndNumberFitFiftyCharacters) {
    const struct {
        QString rua, numero, esperado;
    } casos[] = {
        {" RUA DA CONCEIÇÃO ", " 12 ", "RUA DA CONCEICAO,12"},
        {QString(48, 'A'), "1", QString(48, 'A') + ",1"},
        {QString(49, 'A'), "1234", QString(45, 'A') + ",1234"},
        {"", "", ","},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(monitoring::enderecoLocalTrafegus(caso.rua, caso.numero), caso.esperado);
    EXPECT_EQ(monitoring::nomeLocalTrafegus("AÇÃO E PÕE " + QString(30, 'X')),
              "ACAO E POE " + QString(19, 'X'));
    EXPECT_EQ(
        monitoring::dataHoraTrafegus(QDateTime(QDate(2024, 5, 1), QTime(8, 30), QTimeZone::utc())),
        "2024-05-01T08:30:00.000Z");
}

} // namespace
