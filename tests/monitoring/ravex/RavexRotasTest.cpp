#include "RavexFixture.h"
#include "monitoring/ravex/Ravex.h"
#include "shell/QueryHelpers.h"

#include <gmock/gmock.h>

using monitoring::Cor;
using ::testing::ElementsAre;

namespace {

// "Processa Retorno" of a Ravex company: planned routes become romaneios, one route all or
// nothing; "Cancela Rota" cancels a collected route.
class RavexRotasTest : public RavexFixture {
  protected:
    std::unique_ptr<monitoring::MonitoramentoViagens> coleta() {
        auto m = std::make_unique<monitoring::MonitoramentoViagens>();
        m->vCodigoEmpresa = 1;
        m->cliente().setTempoLimite(1500);
        m->FormShow();
        return m;
    }
    // Rows of the tables a route writes, with the inconsistencies.
    QList<int> linhasDaColeta() {
        return {contar("KORVA_VEN.RETORNO_ROTEIRIZADOR"), contar("KORVA_VEN.ROMANEIO"),
                contar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"),
                coluna("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT "
                       "NULL")
                    .toInt(),
                contar("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")};
    }
    void definirPonteiro(const QDateTime& momento) {
        db::execute("UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p "
                    "WHERE NOME_RECURSO = 'obterRotas'",
                    {{"p", momento.toString("dd/MM/yyyy HH:mm:ss")}});
    }
    // SITUACAO of the last integration log row.
    QString ultimaSituacao() {
        return coluna("SELECT SITUACAO FROM KORVA_MAT.INTEGRACAO_LOG "
                      "ORDER BY ID_INTEGRACAO_LOG DESC")
            .toString();
    }
    std::vector<peers::RecordedRequest> pedidosDeRotas() {
        std::vector<peers::RecordedRequest> rotas;
        for (const peers::RecordedRequest& r : servico.requests())
            if (r.path == "/obterRotas")
                rotas.push_back(r);
        return rotas;
    }
    QString ponteiro() {
        return coluna("SELECT PONTEIRO_INTEGRACAO FROM KORVA_MAT.INTEGRACAO_RECURSO "
                      "WHERE NOME_RECURSO = 'obterRotas'")
            .toString();
    }
};
KORVA_BOTH_BACKENDS(RavexRotasTest);

TEST_P(RavexRotasTest, ARouteBecomesARomaneioWithItsOrdersAndAHyphenMatchesABlank) {
    servico.setRotas("[" +
                     rota("RT-1", "ABC-1D23",
                          R"({"pedido":{"numero":103},"ordemCarregamento":2},)"
                          R"({"pedido":{"numero":"104"},"ordemCarregamento":null})") +
                     "]");
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(caminhos(), ElementsAre("GET /obterRotas", "GET /obterItensRota/RT-1"));

    const QVariant retorno = coluna("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.ROMANEIO "
                                    "WHERE ID_INTEGRACAO_RAVEX = 'RT-1'");
    ASSERT_FALSE(retorno.isNull());
    EXPECT_EQ(coluna("SELECT NOME_ARQUIVO || '/' || SITUACAO || '/' || CODIGO_EMPRESA "
                     "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR")
                  .toString(),
              "Retorno Integração RAVEX/F/1");
    EXPECT_EQ(coluna("SELECT CODIGO_VEICULO FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = "
                     "'RT-1'")
                  .toInt(),
              7);
    EXPECT_DOUBLE_EQ(coluna("SELECT KM_FINAL FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = "
                            "'RT-1'")
                         .toDouble(),
                     12.5);
    EXPECT_EQ(coluna("SELECT TIPO_TRANSPORTE || CODIGO_MODALIDADE_FRETE || FRETE || LIBERADO "
                     "FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT-1'")
                  .toString(),
              "PR2E1");
    db::Query q("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO, PLACA "
                "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO ORDER BY SEQUENCIAL_PEDIDO");
    q.exec();
    QStringList pedidos;
    while (q.next())
        pedidos << q.value(0).toString() + "/" + q.value(1).toString() + "/" +
                       q.value(2).toString();
    // A null loading order keeps the one before it.
    EXPECT_THAT(pedidos, ElementsAre("103/2/ABC-1D23", "104/2/ABC-1D23"));
    EXPECT_EQ(
        coluna("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ROMANEIO R "
               "ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
               "WHERE R.ID_INTEGRACAO_RAVEX = 'RT-1' AND P.USUARIO_INCLUSAO_ROMANEIO IS NOT NULL")
            .toInt(),
        2);
    EXPECT_THAT(linhas(*m, Cor::Verde), ElementsAre("Roteirização id: RT-1 concluída..."));
    ASSERT_EQ(m->romaneiosColetados().size(), 1);
    EXPECT_FALSE(ponteiro().isEmpty());
}

// A route id is data: one with a line break or a slash is asked for in its own path segment and
// kept as it came.
TEST_P(RavexRotasTest, ARouteIdWithALineBreakOrSlashIsCollectedAsItCame) {
    servico.setRotas(
        "[" + rota("RT\\n1/a", "ABC 1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})") +
        "]");
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(servico.requests().back().path, "/obterItensRota/RT\n1/a");
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = :id",
                         {{"id", "RT\n1/a"}})
                  .toInt(),
              1);
}

// The walk asks for each day from the pointer up to the present; the last window, whose end is
// ahead, moves the pointer to the time it was asked for.
TEST_P(RavexRotasTest, TheCollectionWalksTheDaysFromThePointerUpToThePresent) {
    const QDateTime agora = QDateTime::currentDateTime();
    QDateTime desde = agora.addDays(-3).addSecs(-3600);
    desde.setTime(QTime(desde.time().hour(), desde.time().minute(), desde.time().second()));
    definirPonteiro(desde);
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    const auto pedidos = pedidosDeRotas();
    ASSERT_EQ(pedidos.size(), 4u);
    for (std::size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pedidos[i].param("pDataInicial"),
                  monitoring::dataRavex(desde.addDays(qint64(i))));
        EXPECT_EQ(pedidos[i].param("pDataFinal"),
                  monitoring::dataRavex(desde.addDays(qint64(i) + 1)));
    }
    EXPECT_EQ(linhas(*m, Cor::Destaque).size(), 4);
    EXPECT_EQ(identificadores().constLast(), "Rotas finalizada e Concluído INCLUSÃO");
    const QDateTime depois = QDateTime::fromString(ponteiro(), "dd/MM/yyyy HH:mm:ss");
    EXPECT_GE(depois, agora.addSecs(-1));
    EXPECT_LT(depois, desde.addDays(4));
}

// A run asks for a month of days at most and goes on from there the next time.
TEST_P(RavexRotasTest, AnOldPointerIsCaughtUpAMonthPerRun) {
    definirPonteiro(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(pedidosDeRotas().size(), 31u);
    EXPECT_EQ(pedidosDeRotas().front().param("pDataInicial"), "2024-03-01T08:00:00.000Z");
    EXPECT_EQ(ponteiro(), "01/04/2024 08:00:00");
    EXPECT_EQ(linhas(*m, Cor::Destaque).constLast(),
              "Coleta limitada a 31 janelas de um dia; a próxima continua de 01/04/2024 08:00.");
    servico.clearRequests();
    ASSERT_TRUE(m->acionar("Processa Retorno"));
    EXPECT_EQ(pedidosDeRotas().front().param("pDataInicial"), "2024-04-01T08:00:00.000Z");
}

// A window whose route was collected does not change where the next windows are asked for.
TEST_P(RavexRotasTest, TheWindowsAfterACollectedRouteAskForRoutesToo) {
    definirPonteiro(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    std::string primeira =
        rota("RT-1", "ABC 1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})");
    primeira.insert(1, R"("planejadaEm":"2024-03-01T10:00:00.000Z",)");
    servico.setRotas("[" + primeira + "]");
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(m->romaneiosColetados().size(), 1);
    EXPECT_EQ(pedidosDeRotas().size(), 31u);
    EXPECT_EQ(ponteiro(), "01/04/2024 08:00:00");
}

// The routes of a run are written together, yet each window sees what the windows before it
// collected: a route answered again is passed over, an order already tied refuses its route;
// what came before the refusal is written and the pointer stays where the refused window starts.
TEST_P(RavexRotasTest, ALaterWindowSeesTheRoutesAndOrdersCollectedBeforeIt) {
    definirPonteiro(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    const auto planejada = [](std::string r, const std::string& quando) {
        return r.insert(1, R"("planejadaEm":")" + quando + R"(",)");
    };
    const std::string item = R"({"pedido":{"numero":103},"ordemCarregamento":1})";
    const std::string primeira = rota("RT-1", "ABC 1D23", item);
    servico.setRotas("[" + planejada(primeira, "2024-03-01T10:00:00.000Z") + "," +
                     planejada(primeira, "2024-03-02T10:00:00.000Z") + "," +
                     planejada(rota("RT-2", "ABC 1D23", item), "2024-03-02T11:00:00.000Z") + "]");
    auto m = coleta();
    EXPECT_FALSE(m->acionar("Processa Retorno"));
    ASSERT_EQ(m->romaneiosColetados().size(), 1);
    const qint64 romaneio = m->romaneiosColetados().constFirst().first;
    EXPECT_THAT(
        linhas(*m, Cor::Destaque),
        ::testing::Contains(
            QString("Rota RT-1 já coletada no romaneio %1; passada adiante.").arg(romaneio)));
    EXPECT_THAT(linhas(*m, Cor::Vermelho), ElementsAre("Pedido já está vinculado a um romaneio"));
    EXPECT_EQ(coluna("SELECT COUNT(*) || '/' || MIN(ID_INTEGRACAO_RAVEX) FROM KORVA_VEN.ROMANEIO "
                     "WHERE ID_INTEGRACAO_RAVEX IS NOT NULL")
                  .toString(),
              "1/RT-1");
    EXPECT_EQ(
        coluna("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 103")
            .toLongLong(),
        romaneio);
    EXPECT_EQ(coluna("SELECT DESCRICAO_INCONSISTENCIA || '/' || SEQUENCIAL_PEDIDO "
                     "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                  .toString(),
              "Pedido já está vinculado a um romaneio/103");
    EXPECT_EQ(ponteiro(), "02/03/2024 08:00:00");
    EXPECT_EQ(ultimaSituacao(), "Integração Pendente (Falha)");
}

// A route whose rows the database refuses is not written, nor are the routes after it: the
// ones before it are, the run fails with the database's error and names the routes left out,
// and the pointer stays.
TEST_P(RavexRotasTest, ARouteTheDatabaseRefusesKeepsTheRoutesBeforeIt) {
    // The return record the second route draws is taken already.
    const qint64 livre = qint64(shell::ProximoSequencial("korva_ven.sq_retorno_roteirizador"));
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR",
           {{"ID_RETORNO_ROTEIRIZADOR", livre + 2}, {"CODIGO_EMPRESA", 1}});
    servico.setRotas(
        "[" + rota("RT-1", "ABC 1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})") + "," +
        rota("RT-2", "ABC 1D23", R"({"pedido":{"numero":104},"ordemCarregamento":1})") + "," +
        rota("RT-3", "ABC 1D23", "") + "]");
    const QList<int> antes = linhasDaColeta();
    auto m = coleta();
    EXPECT_FALSE(m->acionar("Processa Retorno"));
    ASSERT_EQ(m->romaneiosColetados().size(), 1);
    EXPECT_EQ(m->romaneiosColetados().constFirst().second, "RT-1");
    EXPECT_THAT(linhas(*m, Cor::Vermelho), ::testing::Contains("Rotas não gravadas: RT-2, RT-3"));
    EXPECT_EQ(linhasDaColeta(),
              (QList<int>{antes[0] + 1, antes[1] + 1, antes[2] + 1, antes[3] + 1, antes[4]}));
    EXPECT_TRUE(coluna("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.PEDIDO "
                       "WHERE SEQUENCIAL_PEDIDO = 104")
                    .isNull());
    EXPECT_TRUE(ponteiro().isEmpty());
    EXPECT_TRUE(ultimaSituacao().startsWith("Integração Pendente"));
}

// A window that was not read (a refusal, a deep answer) leaves the pointer where it was: the
// same days are asked for again.
TEST_P(RavexRotasTest, AFailedWindowKeepsThePointer) {
    definirPonteiro(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    for (const peers::Falha falha : {peers::Falha::Erro500, peers::Falha::Profunda}) {
        servico.setFalha("obterRotas", falha);
        auto m = coleta();
        EXPECT_FALSE(m->acionar("Processa Retorno"));
        EXPECT_EQ(ponteiro(), "01/03/2024 08:00:00");
        EXPECT_TRUE(ultimaSituacao().startsWith("Integração Pendente"));
    }
}

// A route answered again after it was collected is passed over, and the routes after it are
// collected.
TEST_P(RavexRotasTest, ARouteCollectedBeforeIsPassedOver) {
    const std::string primeira =
        rota("RT-1", "ABC 1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})");
    servico.setRotas("[" + primeira + "]");
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    const QString romaneio = QString::number(m->romaneiosColetados().value(0).first);
    servico.setRotas(
        "[" + primeira + "," +
        rota("RT-2", "ABC 1D23", R"({"pedido":{"numero":104},"ordemCarregamento":1})") + "]");
    const QList<int> antes = linhasDaColeta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    EXPECT_THAT(linhas(*m, Cor::Destaque),
                ::testing::Contains("Rota RT-1 já coletada no romaneio " + romaneio +
                                    "; passada adiante."));
    EXPECT_THAT(linhas(*m, Cor::Verde).constLast(), "Roteirização id: RT-2 concluída...");
    const QList<int> depois = linhasDaColeta();
    EXPECT_EQ(depois[1], antes[1] + 1);
    EXPECT_EQ(depois[4], antes[4]);
}

// A number out of its range rejects its route whole, as a refused order does.
TEST_P(RavexRotasTest, ANumberOutOfRangeRejectsItsRoute) {
    const auto item = [](const std::string& numero, const std::string& ordem) {
        return R"({"pedido":{"numero":)" + numero + R"(},"ordemCarregamento":)" + ordem + "}";
    };
    const auto comDistancia = [](const std::string& metros) {
        return R"([{"id":"RT-1","veiculo":{"placa":"ABC 1D23"},"distanciaAjustadaemMetros":)" +
               metros + R"(,"itens":[{"pedido":{"numero":103},"ordemCarregamento":1}]}])";
    };
    const struct {
        std::string rotas;
        const char* linha;
    } casos[] = {
        {"[" + rota("RT-1", "ABC 1D23", item("476.9", "1")) + "]",
         "Número de pedido inválido: 476.9"},
        {"[" + rota("RT-1", "ABC 1D23", item(R"("4.79e2")", "1")) + "]",
         "Número de pedido inválido: 4.79e2"},
        {"[" + rota("RT-1", "ABC 1D23", item("-103", "1")) + "]",
         "Número de pedido inválido: -103"},
        {"[" + rota("RT-1", "ABC 1D23", item("103", "1e20")) + "]",
         "Ordem de carregamento inválida: 1e+20"},
        {"[" + rota("RT-1", "ABC 1D23", item("103", "99999999999")) + "]",
         "Ordem de carregamento inválida: 99999999999"},
        {"[" + rota("RT-1", "ABC 1D23", item("103", "-1")) + "]",
         "Ordem de carregamento inválida: -1"},
        {comDistancia(R"("nan")"), "Distância inválida: nan"},
        {comDistancia("1e300"), "Distância inválida: 1e+300"},
        {comDistancia("-5000"), "Distância inválida: -5000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        servico.setRotas(caso.rotas);
        const QList<int> antes = linhasDaColeta();
        auto m = coleta();
        EXPECT_FALSE(m->acionar("Processa Retorno"));
        EXPECT_THAT(linhas(*m, Cor::Vermelho), ElementsAre(caso.linha));
        const QList<int> depois = linhasDaColeta();
        EXPECT_EQ(depois.mid(0, 4), antes.mid(0, 4));
        EXPECT_EQ(depois[4], antes[4] + 1);
        EXPECT_EQ(coluna("SELECT DESCRICAO_INCONSISTENCIA FROM "
                         "KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS ORDER BY ID_INCONSISTENCIA DESC")
                      .toString(),
                  QString::fromUtf8(caso.linha));
        EXPECT_EQ(ultimaSituacao(), "Integração Pendente (Falha)");
        EXPECT_TRUE(ponteiro().isEmpty());
    }
}

TEST_P(RavexRotasTest, ARejectedOrderRollsItsRouteBackAndStopsTheCollection) {
    servico.setRotas(
        "[" +
        rota("RT-1", "ABC 1D23",
             R"({"pedido":{"numero":103},"ordemCarregamento":1},)"
             R"({"pedido":{"numero":105},"ordemCarregamento":2})") +
        "," + rota("RT-2", "ABC 1D23", R"({"pedido":{"numero":104},"ordemCarregamento":1})") + "]");
    const QList<int> antes = linhasDaColeta();
    auto m = coleta();
    EXPECT_FALSE(m->acionar("Processa Retorno"));
    EXPECT_THAT(caminhos(), ElementsAre("GET /obterRotas", "GET /obterItensRota/RT-1"));
    EXPECT_THAT(linhas(*m, Cor::Vermelho), ElementsAre("Pedido cancelado"));
    const QList<int> depois = linhasDaColeta();
    EXPECT_EQ(depois.mid(0, 4), antes.mid(0, 4));
    EXPECT_EQ(depois[4], antes[4] + 1);
    EXPECT_EQ(coluna("SELECT DESCRICAO_INCONSISTENCIA || '/' || SEQUENCIAL_PEDIDO "
                     "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                  .toString(),
              "Pedido cancelado/105");
    EXPECT_EQ(identificadores().constLast(), "Atualização de Ítens Rotas Pendente INCLUSÃO");
    EXPECT_EQ(ultimaSituacao(), "Integração Pendente (Falha)");
    EXPECT_TRUE(ponteiro().isEmpty());
}

// Each answer lacking what the collection reads fails it like a refusal, and nothing is written.
TEST_P(RavexRotasTest, AnAnswerLackingAMemberFailsAndWritesNothing) {
    const struct {
        const char* caso;
        std::string rotas;
        const char* linha;
    } casos[] = {
        {"sem veiculo", R"([{"id":"RT-1","distanciaAjustadaemMetros":100,"itens":[]}])",
         "Atenção! Falha na Atualização de Rotas - "},
        {"sem pedido", "[" + rota("RT-1", "ABC 1D23", R"({"ordemCarregamento":1})") + "]",
         "Atenção! Falha na Atualização de Ítens Rotas - "},
        {"sem ordem", "[" + rota("RT-1", "ABC 1D23", R"({"pedido":{"numero":103}})") + "]",
         "Atenção! Falha na Atualização de Ítens Rotas - "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        servico.setRotas(caso.rotas);
        const QList<int> antes = linhasDaColeta();
        auto m = coleta();
        EXPECT_FALSE(m->acionar("Processa Retorno"));
        EXPECT_TRUE(linhas(*m, Cor::Vermelho).value(0).startsWith(caso.linha))
            << textoDoLog(*m).toStdString();
        EXPECT_EQ(linhasDaColeta(), antes);
    }
    for (const peers::Falha falha : {peers::Falha::ArrayJson, peers::Falha::Profunda}) {
        servico.setFalha("obterRotas", falha);
        const QList<int> antes = linhasDaColeta();
        const QStringList registros = identificadores();
        auto m = coleta();
        EXPECT_FALSE(m->acionar("Processa Retorno"));
        EXPECT_TRUE(linhas(*m, Cor::Vermelho)
                        .value(0)
                        .startsWith("Atenção! Falha na Atualização de Rotas - "));
        EXPECT_EQ(linhasDaColeta(), antes);
        EXPECT_EQ(identificadores().size(), registros.size() + 1);
    }
}

TEST_P(RavexRotasTest, AnUnknownPlateKeepsItsInconsistencyAndFails) {
    servico.setRotas(
        "[" + rota("RT-1", "ZZZ-0000", R"({"pedido":{"numero":103},"ordemCarregamento":1})") + "]");
    auto m = coleta();
    EXPECT_FALSE(m->acionar("Processa Retorno"));
    EXPECT_EQ(linhasDaColeta(), (QList<int>{0, 1, 0, 2, 1}));
    EXPECT_EQ(coluna("SELECT DESCRICAO_INCONSISTENCIA || '/' || PLACA "
                     "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                  .toString(),
              "Veículo não cadastrado./ZZZ-0000");
    EXPECT_THAT(linhas(*m, Cor::Vermelho),
                ElementsAre("Atenção! Veículo não cadastrado, verifique no console de integração"));
}

TEST_P(RavexRotasTest, CancelaRotaCancelsTheRouteThenItsOrders) {
    servico.setRotas(
        "[" + rota("RT-1", "ABC 1D23", R"({"pedido":{"numero":103},"ordemCarregamento":1})") + "]");
    auto m = coleta();
    ASSERT_TRUE(m->acionar("Processa Retorno")) << textoDoLog(*m).toStdString();
    const qint64 retorno =
        coluna("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toLongLong();
    servico.clearRequests();
    m->vidRetornoRoteirizador = double(retorno);
    ASSERT_TRUE(m->acionar("Cancela Rota")) << textoDoLog(*m).toStdString();
    const QString id = QString::number(retorno);
    EXPECT_THAT(caminhos(), ElementsAre("PUT /cancelarRota/" + id, "PUT /cancelarPedido/" + id));
    EXPECT_EQ(corpo(("/cancelarRota/" + id).toStdString()), "{}");
    EXPECT_EQ(linhas(*m, Cor::Verde).constLast(), "Roteirização Cancelada com sucesso...");
    EXPECT_EQ(identificadores().constLast(), "7 INCLUSÃO");

    m->vidRetornoRoteirizador = 999;
    EXPECT_FALSE(m->acionar("Cancela Rota"));
    EXPECT_TRUE(
        textoDoLog(*m).contains("Atenção, rota roteirizada 999 não encontrada na empresa 1."));
}

} // namespace
