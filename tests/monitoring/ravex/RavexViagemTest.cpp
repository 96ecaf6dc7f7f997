#include "RavexFixture.h"
#include "monitoring/ravex/ConsultasRavex.h"
#include "monitoring/ravex/Ravex.h"

#include <gmock/gmock.h>

using monitoring::Cor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// "Envia" and "Cancela" of a Ravex romaneio: the billed trip, its deliveries, invoices and
// invoice items.
class RavexViagemTest : public RavexFixture {
  protected:
    void SetUp() override {
        RavexFixture::SetUp();
        if (!IsSkipped())
            viagemPronta();
    }
    // The Ravex ids of the trip, its deliveries, invoices and invoice items that are set.
    int idsGravados() {
        return coluna("SELECT (SELECT COUNT(*) FROM KORVA_VEN.ROMANEIO "
                      "        WHERE ID_VIAGEM_MONITORAMENTO IS NOT NULL) + "
                      "       (SELECT COUNT(*) FROM KORVA_VEN.PEDIDO "
                      "        WHERE ID_ENTREGA_MONITORAMENTO IS NOT NULL) + "
                      "       (SELECT COUNT(*) FROM KORVA_NFE.NOTA_FISCAL "
                      "        WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL) + "
                      "       (SELECT COUNT(*) FROM KORVA_NFE.ITEM_NOTA "
                      "        WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL)")
            .toInt();
    }
    // The manifest as before its first "Envia", here and at Ravex.
    void viagemNaoEnviada() {
        for (const char* coluna : {"KORVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO",
                                   "KORVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO",
                                   "KORVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO",
                                   "KORVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO"})
            db::execute(QString("UPDATE %1 = NULL").arg(coluna));
        servico.esquecerViagens();
    }
};
KORVA_BOTH_BACKENDS(RavexViagemTest);

const char* const kNotaComCte =
    R"({"sequencia":"1","numero":"5001","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
    R"("estimativaFim":null,"pesoBruto":"55","pesoLiquido":"50","valor":"250.75",)"
    R"("quantidadeCaixas":"14","cubagem":0,"observacoes":null,"numeroOrdem":null,)"
    R"("ordemEspecial":false,"numeroCte":"3001","dataEmissaoCte":"2024-03-02T14:05:09.000Z",)"
    R"("valorCte":"980.4","remetenteId":"EMB-9","quantidadeEstimadaItens":"14","gerenteId":0,)"
    R"("supervisorId":0,"vendedorId":0,"numeroPedido":"7002"})";

const char* const kNotaSemCte =
    R"({"sequencia":"1","numero":"5002","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
    R"("estimativaFim":null,"pesoBruto":"55","pesoLiquido":"50","valor":"14.5",)"
    R"("quantidadeCaixas":"14","cubagem":0,"observacoes":null,"numeroOrdem":null,)"
    R"("ordemEspecial":false,"remetenteId":"EMB-9","quantidadeEstimadaItens":"14","gerenteId":0,)"
    R"("supervisorId":0,"vendedorId":0,"numeroPedido":"7003"})";

TEST_P(RavexViagemTest, EnviaSendsTheTripEachDeliveryAndEachInvoiceWithItsItems) {
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(),
                ElementsAre("GET /localizarViagemFaturadaIdentificador/10",
                            "POST /enviarViagemFaturada", "GET /localizarEntrega/7001/PR-900",
                            "POST /enviarEntregas/7001", "GET /localizarEntrega/7001/PR-901",
                            "POST /enviarEntregas/7001", "POST /enviarNotasFiscais/7001/7002",
                            "POST /enviarItensNotasFiscais/7001/7002/7004",
                            "POST /enviarNotasFiscais/7001/7003",
                            "POST /enviarItensNotasFiscais/7001/7003/7006"));
    // Loaded last, delivered first.
    EXPECT_EQ(corpo("/enviarEntregas/7001", 0),
              R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-15.60",)"
              R"("longitude":"-56.09","dataEstimadaInicioEntrega":null,)"
              R"("dataEstimadaFimEntrega":null,"pesoBruto":"55","pesoLiquido":"50","cubagem":0,)"
              R"("tipoCliente":"SUPERMERCADO","cidade":"CUIABA/MT","bairro":"CENTRO",)"
              R"("pontoReferenciaId":"PR-900","agendamentoDataHora":null})");
    EXPECT_EQ(corpo("/enviarNotasFiscais/7001/7002"), kNotaComCte);
    EXPECT_EQ(corpo("/enviarNotasFiscais/7001/7003"), kNotaSemCte);
    EXPECT_EQ(corpo("/enviarItensNotasFiscais/7001/7002/7004"),
              R"({"sequencia":"1","referenciaItem":"1","descricaoItem":"ARROZ 5KG",)"
              R"("unidade":"KG","valorUnitario":"12.5","quantidade":"10","pesoBruto":"10",)"
              R"("pesoLiquido":"10","prioridade":"1","validoAte":null,"dataFabricacao":null,)"
              R"("produtoId":""})");
    EXPECT_EQ(corpo("/enviarItensNotasFiscais/7001/7003/7006"),
              R"({"sequencia":"1","referenciaItem":"2","descricaoItem":"FEIJAO 1KG",)"
              R"("unidade":"UN","valorUnitario":"12.5","quantidade":"10","pesoBruto":"10",)"
              R"("pesoLiquido":"10","prioridade":"1","validoAte":null,"dataFabricacao":null,)"
              R"("produtoId":"PD-2"})");
    EXPECT_EQ(coluna("SELECT ID_VIAGEM_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").toString(), "7001");
    EXPECT_EQ(coluna("SELECT ID_ENTREGA_MONITORAMENTO FROM KORVA_VEN.PEDIDO "
                     "WHERE SEQUENCIAL_PEDIDO = 102")
                  .toString(),
              "7003");
    EXPECT_EQ(idsGravados(), 7);
    EXPECT_EQ(linhas(*m, Cor::Verde).constLast(), "Notas Fiscal Concluída");

    // Already integrated: looked at one by one, nothing sent again.
    servico.clearRequests();
    auto outra = novo();
    ASSERT_TRUE(outra->acionar("Envia")) << textoDoLog(*outra).toStdString();
    EXPECT_THAT(caminhos(), ElementsAre("GET /localizarViagemFaturadaIdentificador/10",
                                        "GET /localizarEntrega/7001/PR-900",
                                        "GET /localizarEntrega/7001/PR-901"));
    EXPECT_THAT(linhas(*outra, Cor::Destaque),
                ElementsAre("Viagem já está integrado com Ravex",
                            "Entrega do pedido: 101 já está integrado com Ravex",
                            "Entrega do pedido: 102 já está integrado com Ravex",
                            "Nota Fiscal Documento: 5001 Série: 1 já está integrado com Ravex",
                            "Item Nota Fiscal: 1012 já está integrado com Ravex",
                            "Nota Fiscal Documento: 5002 Série: 1 já está integrado com Ravex",
                            "Item Nota Fiscal: 1013 já está integrado com Ravex"));
}

TEST_P(RavexViagemTest, TheTripEndsADayAfterItStartsAlsoAcrossMidnight) {
    db::Dataset viagem;
    monitoring::abrirViagemFaturada(viagem, 1, 10);
    const QDateTime agora(QDate(2024, 3, 10), QTime(23, 30));
    EXPECT_EQ(monitoring::corpoViagemFaturada(viagem, agora).dump(),
              R"({"identificador":"10","estimativaInicio":"2024-03-10T23:30:00.000Z",)"
              R"("estimativaFim":"2024-03-11T23:30:00.000Z","temperaturaMinima":"0",)"
              R"("temperaturaMaxima":"0","produto":"","observacoes":"","tipo":"DIS",)"
              R"("pesoBrutoTotal":"110","pesoLiquidoTotal":"100","valor":"265.25",)"
              R"("numeroOrdemCarregamento":"","kmEstimado":"120","quantidadeCaixas":"28",)"
              R"("possuiOrdemEspecial":false,"divisaoEmpresarial":"0","computarIndicador":true,)"
              R"("origemId":"0","destinoId":"0","tabelaFreteId":"0","motoristaId":"0",)"
              R"("embarcadorId":"EMB-9","unidadeId":"UN-1","cooperativaId":"",)"
              R"("transportadoraId":"","veiculoId":"","viagemPlanejadaId":"0","projetoId":"0"})");
}

TEST_P(RavexViagemTest, CancelaClearsEveryIdSoThatEnviaSendsTheTripAgain) {
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    servico.clearRequests();
    pessoa.answers.enqueue(true);
    ASSERT_TRUE(m->acionar("Cancela")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(), ElementsAre("PUT /cancelarViagemFaturada/7001"));
    EXPECT_EQ(corpo("/cancelarViagemFaturada/7001"), R"({"motivoId":20020})");
    EXPECT_EQ(idsGravados(), 0);
    EXPECT_EQ(linhas(*m, Cor::Verde).constLast(), "Viagem Faturada cancelada com sucesso");

    servico.clearRequests();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(caminhos().value(1), "POST /enviarViagemFaturada");
    EXPECT_EQ(coluna("SELECT ID_VIAGEM_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").toString(), "7008");
    EXPECT_EQ(idsGravados(), 7);
}

// A cancellation Ravex refuses, or answers with a failure, is a failed action: its line, its
// record, the trip's ids kept.
TEST_P(RavexViagemTest, ARefusedCancellationFailsAndKeepsTheIds) {
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    for (const bool recusa : {true, false}) {
        SCOPED_TRACE(recusa ? "refused" : "500");
        servico.recusar("cancelarViagemFaturada", recusa);
        servico.setFalha("cancelarViagemFaturada",
                         recusa ? peers::Falha::Nenhuma : peers::Falha::Erro500);
        const int registros = count("KORVA_MAT.INTEGRACAO_LOG");
        pessoa.answers.enqueue(true);
        EXPECT_FALSE(m->acionar("Cancela"));
        EXPECT_TRUE(linhas(*m, Cor::Vermelho)
                        .value(0)
                        .startsWith("Atenção! Falha no Cancelamento da Viagem Faturada - "))
            << textoDoLog(*m).toStdString();
        EXPECT_EQ(idsGravados(), 7);
        EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG"), registros + 1);
        EXPECT_EQ(identificadores().constLast(), "Cancelamento Viagem Faturada Pendente INCLUSÃO");
        EXPECT_NE(coluna("SELECT SITUACAO FROM KORVA_MAT.INTEGRACAO_LOG "
                         "ORDER BY ID_INTEGRACAO_LOG DESC")
                      .toString(),
                  "Integração Concluida");
    }
}

TEST_P(RavexViagemTest, ARefusedTripStopsBeforeTheDeliveries) {
    servico.recusar("enviarViagemFaturada");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_THAT(caminhos(), ElementsAre("GET /localizarViagemFaturadaIdentificador/10",
                                        "POST /enviarViagemFaturada"));
    ASSERT_EQ(linhas(*m, Cor::Vermelho).size(), 1);
    EXPECT_TRUE(linhas(*m, Cor::Vermelho)[0].contains("Registro recusado pelo simulador"));
    EXPECT_EQ(idsGravados(), 0);
}

TEST_P(RavexViagemTest, ARefusedInvoiceEndsTheActionAndKeepsWhatWasSent) {
    servico.recusar("enviarNotasFiscais");
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(caminhos().constLast(), "POST /enviarNotasFiscais/7001/7002");
    EXPECT_EQ(idsGravados(), 3); // the trip and its two deliveries
    EXPECT_THAT(linhas(*m, Cor::Vermelho), IsEmpty());
    EXPECT_EQ(textoDoLog(*m).split('\n').constLast(), "Operation aborted");
}

// Each operation of "Envia" failing each way a peer fails: the action fails, the failure is
// recorded, a line holds at most a screenful of the answer, and no table but the integration log
// changes its rows.
TEST_P(RavexViagemTest, EveryFailingOperationOfEnviaIsRecordedAndChangesNoRows) {
    const char* const operacoes[] = {"localizarViagemFaturadaIdentificador",
                                     "enviarViagemFaturada",
                                     "localizarEntrega",
                                     "enviarEntregas",
                                     "enviarNotasFiscais",
                                     "enviarItensNotasFiscais"};
    for (const char* operacao : operacoes)
        for (const peers::Falha falha : kFalhasDeResposta) {
            SCOPED_TRACE(std::string(operacao) + " " + std::to_string(int(falha)));
            viagemNaoEnviada();
            servico.setFalha(operacao, falha);
            const QMap<QString, int> antes = rowsOfEveryTable();
            auto m = novo();
            EXPECT_FALSE(m->acionar("Envia"));
            servico.setFalha(operacao, peers::Falha::Nenhuma);
            EXPECT_LT(linhaMaisLonga(*m), 2100);
            EXPECT_EQ(resolveDoUltimoRegistro(), 1) << textoDoLog(*m).toStdString();
            expectOnlyTableGrew(antes, "KORVA_MAT.INTEGRACAO_LOG");
        }
}

// A trip or delivery Ravex took without its answer arriving is located by the next "Envia": it
// is sent once, and its id is kept then.
TEST_P(RavexViagemTest, ATripOrDeliveryWhoseAnswerWasLostIsLocatedAndNotSentTwice) {
    const std::pair<const char*, std::size_t> casos[] = {{"enviarViagemFaturada", 1},
                                                         {"enviarEntregas", 2}};
    for (const auto& [operacao, enviados] : casos) {
        SCOPED_TRACE(operacao);
        const std::size_t antes = servico.idsDe(operacao).size();
        servico.setFalha(operacao, peers::Falha::Perdida);
        auto m = novo();
        EXPECT_FALSE(m->acionar("Envia"));
        servico.setFalha(operacao, peers::Falha::Nenhuma);
        auto outra = novo();
        ASSERT_TRUE(outra->acionar("Envia")) << textoDoLog(*outra).toStdString();
        EXPECT_EQ(servico.idsDe(operacao).size(), antes + enviados);
        EXPECT_EQ(coluna("SELECT ID_VIAGEM_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").toString(),
                  QString::fromStdString(servico.idsDe("enviarViagemFaturada").back()));
        pessoa.answers.enqueue(true);
        ASSERT_TRUE(outra->acionar("Cancela")) << textoDoLog(*outra).toStdString();
    }
}

} // namespace
