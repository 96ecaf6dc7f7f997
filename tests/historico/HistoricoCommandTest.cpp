#include "HistoricoFixture.h"

#include "support/Roteirizacao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

// roteirizacao historico, run as a separate program on the test's database.
class HistoricoCommandTest : public HistoricoFixture {
  protected:
    testsupport::SaidaRoteirizacao executar(const QStringList& argumentos) {
        return testsupport::executarRoteirizacao(QStringList{"--db", url(), "--empresa", "1"} +
                                                 argumentos);
    }
};
KORVA_BOTH_BACKENDS(HistoricoCommandTest);

TEST_P(HistoricoCommandTest, PrintsTheHistoryInEachFormat) {
    jornada();
    const auto tsv = executar({"historico", "--pedido", "1"});
    ASSERT_EQ(tsv.codigo, 0) << tsv.erro.toStdString();
    const QStringList linhas = tsv.linhas();
    ASSERT_EQ(linhas.size(), 13) << tsv.saida.toStdString();
    EXPECT_EQ(linhas[0], "DATA_HORA\tUSUARIO\tEVENTO\tDETALHE\tONDE");
    EXPECT_EQ(linhas[2], "11/03/2024 08:00:00\tANA\tConsulta do cliente na SEFAZ\tConsulta "
                         "Automática Sefaz; Arquivo: 11222333000181-11032024.txt; cStat: 111; "
                         "xMotivo: Uma ocorrencia; cSit: 0\tKORVA_FIN.OCORRENCIA_CLIENTE 1");
    EXPECT_TRUE(linhas[5].startsWith("\t\tPedido exportado ao roteirizador\t"));

    const auto csv = executar({"historico", "--pedido", "1", "--formato", "csv"});
    ASSERT_EQ(csv.codigo, 0) << csv.erro.toStdString();
    const QStringList csvLinhas = csv.saida.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(csvLinhas.size(), 13);
    EXPECT_EQ(csvLinhas[0], "DATA_HORA;USUARIO;EVENTO;DETALHE;ONDE");
    EXPECT_EQ(csvLinhas[3], "11/03/2024 08:00:01;ANA;Cliente bloqueado;\"NEGATIVADO - INATIVO "
                            "NA SEFAZ; Tipo: B\";KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE 1");

    const auto json = executar({"historico", "--romaneio", "100", "--formato", "json"});
    ASSERT_EQ(json.codigo, 0) << json.erro.toStdString();
    const QJsonArray eventos = QJsonDocument::fromJson(json.saida.toUtf8()).array();
    ASSERT_EQ(eventos.size(), 6) << json.saida.toStdString();
    EXPECT_EQ(eventos[1].toObject()["DATA_HORA"], QJsonValue("2024-03-12T09:00:01"));
    EXPECT_EQ(eventos[1].toObject()["USUARIO"], QJsonValue("BIA"));
    EXPECT_EQ(eventos[5].toObject()["DATA_HORA"], QJsonValue(QJsonValue::Null));
    EXPECT_EQ(eventos[5].toObject()["EVENTO"], QJsonValue("Situação da viagem no romaneio"));
}

TEST_P(HistoricoCommandTest, RefusesBadInputWritingNothing) {
    jornada();
    const auto antes = rowsOfEveryTable();
    const struct {
        QStringList argumentos;
        const char* erro;
    } casos[] = {
        {{"historico", "--pedido", "999"}, "Pedido 999 não encontrado."},
        {{"historico", "--romaneio", "7"}, "Romaneio 7 não encontrado."},
        {{"historico", "--pedido", "x"}, "Número inválido em --pedido: x"},
        {{"historico"}, "Use uma de --pedido e --romaneio."},
        {{"historico", "--pedido", "1", "--romaneio", "100"}, "Use uma de --pedido e --romaneio."},
        {{"historico", "--pedido", "1", "--formato", "xml"}, "Formato desconhecido"},
    };
    for (const auto& caso : casos) {
        const auto r = executar(caso.argumentos);
        EXPECT_EQ(r.codigo, 1) << caso.erro;
        EXPECT_THAT(r.erro.toStdString(), HasSubstr(caso.erro));
        EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
    }
    EXPECT_EQ(rowsOfEveryTable(), antes);
}

// The command line lists the command with its usage.
TEST_P(HistoricoCommandTest, IsListedWithItsUsage) {
    const auto r = testsupport::executarRoteirizacao({});
    EXPECT_THAT(r.saida.toStdString() + r.erro.toStdString(),
                HasSubstr("historico --pedido N [--formato tsv|csv|json] | historico --romaneio "
                          "N [--formato tsv|csv|json]"));
}
