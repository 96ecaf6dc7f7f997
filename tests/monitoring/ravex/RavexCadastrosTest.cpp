#include "RavexFixture.h"
#include "monitoring/ravex/EnviaCargaRavex.h"

#include <gmock/gmock.h>

using monitoring::Cor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// "Envia Pedido" and "Envia Carga" of a Ravex company: what is sent, in which order, with
// which bodies, and the ids kept.
class RavexCadastrosTest : public RavexFixture {
  protected:
    std::unique_ptr<monitoring::MonitoramentoViagens> pedido(double numero) {
        auto m = std::make_unique<monitoring::MonitoramentoViagens>();
        m->vCodigoEmpresa = 1;
        m->vSequencialPedido = numero;
        m->cliente().setTempoLimite(1500);
        m->FormShow();
        return m;
    }
    QVariant idRavex(const QString& tabela, const QString& chave) {
        return coluna("SELECT ID_INTEGRACAO_RAVEX FROM " + tabela + " WHERE " + chave);
    }
};
KORVA_BOTH_BACKENDS(RavexCadastrosTest);

TEST_P(RavexCadastrosTest, EnviaPedidoSendsWhatRavexLacksInOrderAndRecordsTheOrder) {
    auto m = pedido(101);
    ASSERT_TRUE(m->acionar("Envia Pedido")) << textoDoLog(*m).toStdString();

    // Product 2 already has its id: only product 1 is sent.
    EXPECT_THAT(caminhos(),
                ElementsAre("POST /enviarGrupoReferencia", "POST /enviarPontoReferencia",
                            "POST /enviarProdutos", "POST /enviarPedido",
                            "POST /enviarItensPedido/7004", "POST /enviarItensPedido/7004"));
    EXPECT_EQ(corpo("/enviarGrupoReferencia"), R"({"nome":"SUPERMERCADO"})");
    EXPECT_EQ(corpo("/enviarPontoReferencia"),
              R"({"codigo":"900","tipoPessoa":"F","cnPjCpf":"22333444000155",)"
              R"("numeroIdentificacao":"131234567","nome":"MERCADO SAO JOAO LTDA",)"
              R"("telefone":"","email":"compras@saojoao.test","contato":"compras@saojoao.test",)"
              R"("endereco":"RUA DA CONCEICAO, 100","complemento":"","bairro":"CENTRO",)"
              R"("cep":"78005100","latitude":"0","longitude":"0","grupoReferenciaId":"7001"})");
    EXPECT_EQ(corpo("/enviarProdutos"), R"({"codigo":"1","descricao":"ARROZ 5KG","unidade":"FD",)"
                                        R"("pesoLiquido":"5","pesoBruto":"5,25"})");
    EXPECT_EQ(corpo("/enviarPedido"),
              R"({"numero":"101","estimativaEntrega":"2024-03-05T00:00:00.000Z",)"
              R"("dataPedido":"2024-03-01T09:15:00.000Z","pesoBruto":"10.00",)"
              R"("pesoLiquido":"10.00","valorPedido":"1500,5","observacoes":"ENTREGAR CEDO",)"
              R"("unidadeId":"UN-1","pontoReferenciaId":"7002"})");
    EXPECT_EQ(corpo("/enviarItensPedido/7004", 0),
              R"({"quantidade":"10","valorUnitario":"12.5","produtoId":"7003"})");
    EXPECT_EQ(corpo("/enviarItensPedido/7004", 1),
              R"({"quantidade":"4","valorUnitario":"7.25","produtoId":"PD-2"})");
    for (const peers::RecordedRequest& r : servico.requests()) {
        if (r.path != "/Authenticate") {
            EXPECT_EQ(r.header("Authorization"), "Bearer rvx-token-1") << r.path;
        }
    }

    EXPECT_EQ(idRavex("KORVA_FIN.TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE = 3").toString(), "7001");
    EXPECT_EQ(idRavex("KORVA_FIN.CLIENTE", "CODIGO_CLIENTE = 900").toString(), "7002");
    EXPECT_EQ(idRavex("KORVA_VEN.PRODUTO", "CODIGO_PRODUTO = 1").toString(), "7003");
    EXPECT_EQ(idRavex("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 101").toString(), "7004");
    EXPECT_EQ(idRavex("KORVA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO = 1002").toString(), "7006");
    EXPECT_EQ(coluna("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO "
                     "FROM KORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 101")
                  .toString(),
              "FEAPI");
    EXPECT_THAT(linhas(*m, Cor::Verde), ElementsAre("Tipo de Cliente enviado com sucesso...",
                                                    "Ponto de Referência enviado com sucesso...",
                                                    "Produto: 11 enviado com sucesso!",
                                                    "Itens do Pedido: 1001 enviado com sucesso...",
                                                    "Itens do Pedido: 1002 enviado com sucesso...",
                                                    "Pedido integrado com sucesso..."));
    EXPECT_THAT(identificadores(),
                ElementsAre("Atualização Token INCLUSÃO",
                            "Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO",
                            "Envio de Ponto de Referência Concluído INCLUSÃO",
                            "Envio de Produto Concluído INCLUSÃO",
                            "Confirmação de Envio do Pedido Concluído INCLUSÃO",
                            "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO",
                            "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO"));
    EXPECT_FALSE(textoDosRegistros().contains(kSenha));
    EXPECT_FALSE(textoDosRegistros().contains("rvx-token-1"));
}

// Each operation of "Envia Pedido" failing each way a peer fails: the action fails, the failure
// is recorded, and no table but the integration log changes its rows.
TEST_P(RavexCadastrosTest, EveryFailingOperationOfEnviaPedidoIsRecordedAndChangesNoRows) {
    const char* const operacoes[] = {"enviarGrupoReferencia", "enviarPontoReferencia",
                                     "enviarProdutos", "enviarPedido", "enviarItensPedido"};
    for (const char* operacao : operacoes)
        for (const peers::Falha falha : kFalhasDeResposta) {
            SCOPED_TRACE(std::string(operacao) + " " + std::to_string(int(falha)));
            // The ids the simulator gave in the row before (numbers; the fixture's have a dash).
            for (const char* tabela :
                 {"KORVA_FIN.TIPO_CLIENTE", "KORVA_FIN.CLIENTE", "KORVA_VEN.PRODUTO",
                  "KORVA_VEN.PEDIDO", "KORVA_VEN.ITEM_PEDIDO"})
                db::execute(QString("UPDATE %1 SET ID_INTEGRACAO_RAVEX = NULL "
                                    "WHERE ID_INTEGRACAO_RAVEX NOT LIKE '%-%'")
                                .arg(tabela));
            servico.setFalha(operacao, falha);
            const QMap<QString, int> antes = rowsOfEveryTable();
            auto m = pedido(101);
            EXPECT_FALSE(m->acionar("Envia Pedido"));
            servico.setFalha(operacao, peers::Falha::Nenhuma);
            // An item Ravex refuses (an answer that is no envelope reads as one) ends the send
            // without a line of its own: the failure row tells it.
            const bool semLinha =
                std::string(operacao) == "enviarItensPedido" && falha == peers::Falha::NaoJson;
            EXPECT_NE(linhas(*m, Cor::Vermelho).isEmpty(), !semLinha)
                << textoDoLog(*m).toStdString();
            EXPECT_EQ(resolveDoUltimoRegistro(), 1);
            expectOnlyTableGrew(antes, "KORVA_MAT.INTEGRACAO_LOG");
        }
}

// An order Ravex may have taken without its answer arriving: the line and the failure row say
// the outcome is unknown, and the order keeps no id.
TEST_P(RavexCadastrosTest, AnOrderWhoseAnswerWasLostIsRecordedAsUnknown) {
    servico.setFalha("enviarPedido", peers::Falha::Perdida);
    auto m = pedido(101);
    EXPECT_FALSE(m->acionar("Envia Pedido"));
    const QString desconhecido = "O resultado é desconhecido";
    EXPECT_TRUE(textoDoLog(*m).contains(desconhecido)) << textoDoLog(*m).toStdString();
    EXPECT_TRUE(coluna("SELECT JSON_RETORNO FROM KORVA_MAT.INTEGRACAO_LOG "
                       "ORDER BY ID_INTEGRACAO_LOG DESC")
                    .toString()
                    .contains(desconhecido));
    EXPECT_TRUE(idRavex("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 101").isNull());
}

// The order's gross weight is rounded as the decimal it reads as, not as its binary double.
TEST_P(RavexCadastrosTest, TheOrdersGrossWeightRoundsAsTheDecimalItReadsAs) {
    db::execute("UPDATE KORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1, MODO_EMBARQUE = NULL, "
                "QUANTIDADE_PESO = 2.005 WHERE SEQUENCIAL_PEDIDO = 101 AND CODIGO_PRODUTO = 1");
    auto m = pedido(101);
    ASSERT_TRUE(m->acionar("Envia Pedido")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(corpo("/enviarPedido"), ::testing::HasSubstr(R"("pesoBruto":"2.01")"));
}

TEST_P(RavexCadastrosTest, RecordsThatCarryTheirIdsAreNotSentAgain) {
    // Client 901 and its type carry their ids; an existing record "E" stays as it is.
    insert("KORVA_VEN.PEDIDO_INTEGRACAO", {{"ID_PEDIDO_INTEGRACAO", 1},
                                           {"SEQUENCIAL_PEDIDO", 102},
                                           {"SITUACAO_PEDIDO", "F"},
                                           {"SITUACAO_INTEGRACAO", "P"}});
    auto m = pedido(102);
    ASSERT_TRUE(m->acionar("Envia Pedido")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(), ElementsAre("POST /enviarPedido", "POST /enviarItensPedido/7001"));
    EXPECT_EQ(coluna("SELECT SITUACAO_INTEGRACAO FROM KORVA_VEN.PEDIDO_INTEGRACAO").toString(),
              "E");

    servico.clearRequests();
    auto outra = pedido(102);
    ASSERT_TRUE(outra->acionar("Envia Pedido"));
    EXPECT_THAT(caminhos(), IsEmpty());
    EXPECT_EQ(contar("KORVA_VEN.PEDIDO_INTEGRACAO"), 1);
    EXPECT_THAT(linhas(*outra, Cor::Verde), ElementsAre("Pedido integrado com sucesso..."));
}

TEST_P(RavexCadastrosTest, ARefusedItemEndsTheActionWithoutTheIntegrationRecord) {
    servico.recusar("enviarItensPedido");
    auto m = pedido(101);
    EXPECT_FALSE(m->acionar("Envia Pedido"));
    EXPECT_THAT(caminhos().mid(4), ElementsAre("POST /enviarItensPedido/7004"));
    EXPECT_EQ(contar("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_THAT(linhas(*m, Cor::Vermelho), IsEmpty());
    EXPECT_FALSE(textoDoLog(*m).contains("Pedido integrado com sucesso..."));
    // What went through keeps its id: the next run sends only the items.
    EXPECT_EQ(idRavex("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 101").toString(), "7004");
    EXPECT_TRUE(idRavex("KORVA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO = 1001").isNull());
}

// A failure of each style, and a send answered with success but no id: the record stays
// without its id and nothing after it is sent.
TEST_P(RavexCadastrosTest, FailuresEndTheActionAndLeaveTheRecordUnmarked) {
    const struct {
        const char* operacao;
        bool semId;
        peers::Falha falha;
        const char* linha;
    } casos[] = {
        {"enviarGrupoReferencia", true, peers::Falha::Nenhuma,
         "Atenção! Falha no Envio do Grupo de Referência - "},
        {"enviarGrupoReferencia", false, peers::Falha::Erro500,
         "Atenção! Falha no Envio do Grupo de Referência - "},
        {"enviarProdutos", false, peers::Falha::NaoJson, "Atenção! Falha no Envio do Produto - "},
        {"enviarPedido", true, peers::Falha::Nenhuma, "Atenção! Falha no Envio do Pedido - "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        db::execute("UPDATE KORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = NULL "
                    "WHERE SEQUENCIAL_TIPO_CLIENTE = 3");
        db::execute("UPDATE KORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL "
                    "WHERE CODIGO_CLIENTE = 900");
        db::execute(
            "UPDATE KORVA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_PRODUTO = 1");
        servico.semId(caso.operacao, caso.semId);
        servico.setFalha(caso.operacao, caso.falha);
        auto m = pedido(101);
        EXPECT_FALSE(m->acionar("Envia Pedido"));
        EXPECT_TRUE(linhas(*m, Cor::Vermelho).value(0).startsWith(caso.linha))
            << textoDoLog(*m).toStdString();
        EXPECT_TRUE(idRavex("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 101").isNull());
        EXPECT_EQ(servico.requests().back().path, "/" + std::string(caso.operacao));
        EXPECT_EQ(contar("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
        servico.semId(caso.operacao, false);
        servico.setFalha(caso.operacao, peers::Falha::Nenhuma);
    }
}

TEST_P(RavexCadastrosTest, EnviaCargaSendsTheTypeLooksUpTheCarrierAndSendsTheVehicle) {
    auto m = pedido(0);
    // Vehicle 7: its type has an id and its owner no document; vehicle 8: a type without id
    // and an owner Ravex knows (then the vehicle itself is not sent).
    ASSERT_TRUE(monitoring::enviarVeiculosRavex(*m, {7, 8})) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(), ElementsAre("POST /enviarVeiculo", "POST /enviarTipoVeiculo",
                                        "GET /localizarTransportadora/55666777000188"));
    EXPECT_EQ(corpo("/enviarVeiculo"),
              R"({"transportadoraId":"","tipoVeiculoId":"TV-1","frota":"F-07",)"
              R"("placa":"ABC 1D23","peso":"45.5","cubagem":"14000","tara":"6500.5",)"
              R"("eixos":"3","spot":false,"estrangeiro":false})");
    EXPECT_EQ(corpo("/enviarTipoVeiculo"), R"({"nome":"TRANSPORTES RAPIDO","peso":"30",)"
                                           R"("cubagem":"8000","tara":"4200","descricao":"",)"
                                           R"("ehCavalo":false})");
    EXPECT_EQ(idRavex("KORVA_FRO.EQUIPAMENTO", "CODIGO_EQUIPAMENTO = 7").toString(), "7001");
    EXPECT_EQ(idRavex("KORVA_FRO.TIPO_FROTA", "CODIGO_TIPO_FROTA = 2").toString(), "7002");
    EXPECT_EQ(idRavex("KORVA_FRO.PROPRIETARIO", "CODIGO_PROPRIETARIO = 2").toString(), "9100");
    EXPECT_TRUE(idRavex("KORVA_FRO.EQUIPAMENTO", "CODIGO_EQUIPAMENTO = 8").isNull());
    EXPECT_THAT(linhas(*m, Cor::Destaque), ElementsAre("Transportadora não localizada"));
    EXPECT_THAT(linhas(*m, Cor::Verde),
                ElementsAre("Veículo enviado com sucesso...", "Tipo Veículo enviado com sucesso...",
                            "Atualização Transportadora enviado com sucesso..."));

    // Sent once: a second run sends nothing for vehicle 7.
    servico.clearRequests();
    EXPECT_TRUE(monitoring::enviarVeiculosRavex(*m, {7}));
    EXPECT_THAT(caminhos(), IsEmpty());
}

TEST_P(RavexCadastrosTest, AnUnknownVehicleIsAnErrorAndTheOthersStillGo) {
    auto m = pedido(0);
    EXPECT_FALSE(monitoring::enviarVeiculosRavex(*m, {99, 7}));
    EXPECT_TRUE(textoDoLog(*m).contains("Veículo 99 não encontrado."));
    EXPECT_THAT(caminhos(), ElementsAre("POST /enviarVeiculo"));
}

} // namespace
