#include "HistoricoFixture.h"

#include "console/Roteirizados.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "historico/Historico.h"
#include "shell/Erro.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HistoricoTest : public HistoricoFixture {
  protected:
    db::Dataset historico;
    std::string detalhe(const QString& evento) {
        for (int row = 0; row < historico.recordCount(); ++row)
            if (historico.value(row, "EVENTO").toString() == evento)
                return (historico.value(row, "DETALHE").toString() + " @ " +
                        historico.value(row, "ONDE").toString())
                    .toStdString();
        return {};
    }
};
KORVA_BOTH_BACKENDS(HistoricoTest);

// Every step of the order's journey, in time order; the export record, which keeps no time,
// after the client check that came before it; the trip's state last. The item's log row that
// shares the manifest's number and the other manifest's row are not the order's.
TEST_P(HistoricoTest, ListsEveryEventOfTheOrderInTimeOrder) {
    jornada();
    historico::abrirHistoricoPedido(historico, 1);
    EXPECT_THAT(linhas(historico),
                ElementsAre("Pedido emitido||10/03 10:00:00",
                            "Consulta do cliente na SEFAZ|ANA|11/03 08:00:00",
                            "Cliente bloqueado|ANA|11/03 08:00:01",
                            "Resposta da SEFAZ guardada no cache do dia||11/03 08:00:02",
                            "Pedido exportado ao roteirizador||",
                            "Inconsistência na importação do retorno||12/03 08:00:00",
                            "Rota retornada importada||12/03 09:00:00",
                            "Pedido incluído no romaneio|BIA|12/03 09:00:01",
                            "Troca com o serviço de monitoramento||13/03 09:00:00",
                            "Troca com o serviço de monitoramento pendente||13/03 09:00:10",
                            "Nota fiscal de saída emitida||14/03 00:00:00",
                            "Situação da viagem no romaneio||"));
    EXPECT_TRUE(historico.value(4, "DATA_HORA").isNull());
    EXPECT_EQ(detalhe("Pedido exportado ao roteirizador"),
              "Layout: Pathfind; Arquivo: REMESSA_PEDIDO-11-03-2024.txt; Situação da integração: "
              "E; Situação do pedido: F @ KORVA_VEN.PEDIDO_INTEGRACAO 1");
    EXPECT_EQ(detalhe("Consulta do cliente na SEFAZ"),
              "Consulta Automática Sefaz; Arquivo: 11222333000181-11032024.txt; cStat: 111; "
              "xMotivo: Uma ocorrencia; cSit: 0 @ KORVA_FIN.OCORRENCIA_CLIENTE 1");
    EXPECT_EQ(detalhe("Rota retornada importada"),
              "Retorno: 1; Arquivo: ROTAS.TXT; Romaneio: 100; Ordem de carregamento: 2; Placa: "
              "ABC-1234 @ KORVA_VEN.RETORNO_ROTEIRIZADOR 1");
    EXPECT_EQ(detalhe("Troca com o serviço de monitoramento pendente"),
              "Recurso: enviarProdutos; Troca 3 INCLUSÃO; Situação: Integração Pendente (Falha); "
              "Chave: 100 @ KORVA_MAT.INTEGRACAO_LOG 3");
    EXPECT_EQ(detalhe("Situação da viagem no romaneio"),
              "Romaneio: 100; STATUS_MONITORAMENTO: 0 @ KORVA_VEN.ROMANEIO 100");
}

// A refused undo keeps its reason on the record: it follows the route's import. An undo the
// host's package carries out deletes the record, its order rows and its manifest, so nothing of
// the route is left to show: the order is back without manifest, its log rows with it.
TEST_P(HistoricoTest, ShowsARefusedUndoAndWhatAnUndoneRouteLeaves) {
    jornada();
    pessoa.answers.enqueue(true);
    pessoa.answers.enqueue(true);
    ASSERT_EQ(console::desfazerRoteirizado(1, 3), console::ResultadoDesfazer::Recusado);
    historico::abrirHistoricoPedido(historico, 1);
    const QStringList antes = eventos(historico);
    ASSERT_EQ(antes.indexOf("Desfazer a rota recusado"),
              antes.indexOf("Rota retornada importada") + 1)
        << antes.join(", ").toStdString();
    EXPECT_THAT(detalhe("Desfazer a rota recusado"), HasSubstr("Rota não pode ser desfeita"));

    db::execute("UPDATE KORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
    ASSERT_EQ(console::desfazerRoteirizado(1, 3), console::ResultadoDesfazer::Desfeito);
    historico::abrirHistoricoPedido(historico, 1);
    EXPECT_THAT(eventos(historico),
                ElementsAre("Pedido emitido", "Consulta do cliente na SEFAZ", "Cliente bloqueado",
                            "Resposta da SEFAZ guardada no cache do dia",
                            "Pedido exportado ao roteirizador",
                            "Inconsistência na importação do retorno",
                            "Nota fiscal de saída emitida"));
    EXPECT_THAT(detalhe("Nota fiscal de saída emitida"), HasSubstr("Situação: cancelada"));
    EXPECT_THROW(historico::abrirHistoricoRomaneio(historico, 100), shell::Erro);
}

// The manifest's life: created by the import, its order, its exchanges, its invoice, its state.
TEST_P(HistoricoTest, ListsTheManifestsLife) {
    jornada();
    historico::abrirHistoricoRomaneio(historico, 100);
    EXPECT_THAT(linhas(historico),
                ElementsAre("Romaneio criado pela importação do retorno||12/03 09:00:00",
                            "Pedido incluído no romaneio|BIA|12/03 09:00:01",
                            "Troca com o serviço de monitoramento||13/03 09:00:00",
                            "Troca com o serviço de monitoramento pendente||13/03 09:00:10",
                            "Nota fiscal de saída emitida||14/03 00:00:00",
                            "Situação da viagem no romaneio||"));
    EXPECT_THAT(detalhe("Romaneio criado pela importação do retorno"),
                HasSubstr("Retorno: 1; Arquivo: ROTAS.TXT"));
    EXPECT_THAT(detalhe("Pedido incluído no romaneio"),
                HasSubstr("Pedido: 1; CLIENTE 10; Ordem de carregamento: 2"));
}

// A Ravex order: its sending (the log row keyed by its Ravex id) and its delivery (keyed by its
// number) are its exchanges; another order's are not.
TEST_P(HistoricoTest, FindsARavexOrdersOwnExchanges) {
    jornada();
    db::execute("UPDATE KORVA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = 'RX-1' WHERE "
                "SEQUENCIAL_PEDIDO = 1");
    const char* recursos[] = {"enviarPedido", "enviarEntregas"};
    for (int r = 0; r < 2; ++r)
        insert("KORVA_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", r + 10},
                                                {"ID_INTEGRACAO_API", 1},
                                                {"NOME_RECURSO", recursos[r]}});
    const struct {
        qint64 id, recurso;
        const char* chave;
    } linhasLog[] = {{10, 10, "RX-1"}, {11, 11, "1"}, {12, 10, "RX-2"}, {13, 11, "2"}};
    for (const auto& l : linhasLog)
        insert("KORVA_MAT.INTEGRACAO_LOG", {{"ID_INTEGRACAO_LOG", l.id},
                                            {"ID_INTEGRACAO_RECURSO", l.recurso},
                                            {"TIMESTAMP_LOG", "11/03/2024 10:00:00"},
                                            {"CHAVE", l.chave},
                                            {"RESOLVE_INTEGRACAO", 0}});
    historico::abrirHistoricoPedido(historico, 1);
    QStringList onde;
    for (int row = 0; row < historico.recordCount(); ++row)
        if (historico.value(row, "ONDE").toString().startsWith("KORVA_MAT.INTEGRACAO_LOG"))
            onde << historico.value(row, "ONDE").toString();
    EXPECT_THAT(onde, ElementsAre("KORVA_MAT.INTEGRACAO_LOG 10", "KORVA_MAT.INTEGRACAO_LOG 11",
                                  "KORVA_MAT.INTEGRACAO_LOG 1", "KORVA_MAT.INTEGRACAO_LOG 3"));
}

// An order or manifest that does not exist, or of a company the user may not work with, is
// refused alike; the history writes nothing.
TEST_P(HistoricoTest, RefusesAMissingOrAnotherCompanysOrderWritingNothing) {
    jornada();
    empresa(2, "OUTRA", 3);
    pedido(50, {{"CODIGO_EMPRESA", 2}});
    romaneio(200, 1, QVariant());
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_ROMANEIO = 200");
    const QString usuario = db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    insert("KORVA.PERMISSAO_USUARIO_EMPRESA", {{"USUARIO", usuario}, {"CODIGO_EMPRESA", 1}});
    const auto antes = rowsOfEveryTable();
    const struct {
        bool pedido;
        qint64 numero;
        const char* mensagem;
    } casos[] = {{true, 999, "Pedido 999 não encontrado."},
                 {true, 50, "Pedido 50 não encontrado."},
                 {false, 999, "Romaneio 999 não encontrado."},
                 {false, 200, "Romaneio 200 não encontrado."}};
    for (const auto& caso : casos) {
        try {
            caso.pedido ? historico::abrirHistoricoPedido(historico, caso.numero)
                        : historico::abrirHistoricoRomaneio(historico, caso.numero);
            ADD_FAILURE() << caso.mensagem;
        } catch (const shell::Erro& erro) {
            EXPECT_EQ(erro.text(), caso.mensagem);
        }
    }
    historico::abrirHistoricoPedido(historico, 1);
    EXPECT_EQ(rowsOfEveryTable(), antes);
}
