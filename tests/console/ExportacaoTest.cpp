// The export run of a Pathfind company on a small database: the files in the export
// directory, the integration records, and the run's messages and failures.
#include "ExportacaoFixture.h"

#include "db/DbError.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Expected refusal when no order is marked, compared whole.
const QString kSemPedido =
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.";

// Suite on three pending orders of client 10. Order 1001 carries the cases of weight and value,
// while 1002 and 1003 have one plain item each and serve to tell apart sent, hidden and unmarked
// orders.
class ExportacaoTest : public ExportacaoFixture {
  protected:
    void SetUp() override {
        ExportacaoFixture::SetUp();
        if (IsSkipped())
            return;
        // Order 1001: three items (weighed carne, unit caixa, queijo sold by weight in KG).
        pedido(1001, {{"NUMERO_PEDIDO", 1}});
        // The items go in as products 3, 1, 2, an order that neither file uses, so the expected
        // lines prove the sorting done by the run.
        item(1001, {{"CODIGO_PRODUTO", 3},
                    {"TIPO_UNIDADE_MEDIDA", "K"},
                    {"QUANTIDADE", 25},
                    {"VALOR_UNITARIO", 20}});
        item(1001, {{"CODIGO_PRODUTO", 1}, {"QUANTIDADE", 4}, {"VALOR_UNITARIO", 10}});
        // Quantity and expedited weight differ on purpose: the value must come from 3.6 x 5 = 18,
        // not from 3 x 5 = 15.
        item(1001, {{"CODIGO_PRODUTO", 2},
                    {"QUANTIDADE", 3},
                    {"VALOR_UNITARIO", 5},
                    {"EXPEDIDO", 1},
                    {"MODO_EMBARQUE", "N"},
                    {"QUANTIDADE_PESO", 3.6}});
        pedido(1002, {{"NUMERO_PEDIDO", 2}});
        item(1002);
        pedido(1003, {{"NUMERO_PEDIDO", 3}});
        item(1003);
    }
};

TEST_P(ExportacaoTest, PathfindRunWritesTheFilesAndMovesTheOrdersToTheSentList) {
    const auto r = pendentes({1001, 1002});
    EXPECT_TRUE(r.concluida);
    EXPECT_THAT(r.arquivos, ElementsAre(nome("REMESSA_CLIENTE"), nome("REMESSA_PRODUTO"),
                                        nome("REMESSA_PEDIDO")));
    // One message for the whole run, not one per file.
    EXPECT_EQ(pessoa.texts("information"), QStringList{"Arquivos gerados com sucesso!"});

    // Client 10 has no address here, and empty fields still take their full width. The line always
    // adds up to 237 characters, so one field of the wrong width would shift the rest.
    EXPECT_THAT(linhas(nome("REMESSA_CLIENTE")),
                ElementsAre("10" + QString("10").leftJustified(15) +
                            QString("CLIENTE 10").leftJustified(30) + QString(50, u' ') +
                            QString(30, u' ') + QString(30, u' ') +
                            QString("SP").leftJustified(20) + QString(10, u' ') + QString(5, u' ') +
                            "1" + QString(10, u' ') + " " + QString(10, u' ') + " " + "00000000" +
                            QString(14, u' ')));
    // Products of each order, once per order and distinct item, by order and description.
    const QStringList produtos = linhas(nome("REMESSA_PRODUTO"));
    // Three items of order 1001 plus one of 1002. Caixa is in both orders and so appears twice.
    ASSERT_EQ(produtos.size(), 4);
    EXPECT_EQ(produtos[0].left(15).trimmed(), "1");
    EXPECT_EQ(produtos[0].mid(25, 60).trimmed(), "CAIXA");
    // The 35 characters from column 87 are 5 zeros, 15 zeros and the unit weight of caixa, 2.50,
    // zero-filled to 15.
    EXPECT_EQ(produtos[0].mid(87, 35), "00000" + QString(15, u'0') + "000000000002.50");
    EXPECT_EQ(produtos[1].mid(25, 60).trimmed(), "CARNE");
    EXPECT_EQ(produtos[2].mid(25, 60).trimmed(), "QUEIJO");

    // 1001: 118 + 3 x 68 characters, value 25 x 20 + 4 x 10 + 3.6 x 5 (the expedited weight of
    // a product weighed in KG); the quantity of carne is 25 / 10 = 2.5 rounded to 3.
    const QStringList pedidos = linhas(nome("REMESSA_PEDIDO"));
    ASSERT_EQ(pedidos.size(), 2);
    // The header takes 19 + 15 + 9 + 15 + 3 + 8 + 40 + 9 = 118 characters. The value is 500 + 40 +
    // 18 = 558.00.
    const QString ordem = QString(19, u' ') + QString("10").leftJustified(15) + "O20240310" +
                          "000000000001001" + "   " + "00000001" +
                          QString("REP LTDA").leftJustified(40) + "000558.00";
    // Each item takes 15 + 15 + 31 + 7 = 68 characters: code, weight, zeros and quantity. Items
    // follow the product code here, not the description as in the product file. The weight of
    // caixa is 4 x 2.5 = 10.000.
    const QString itens = QString("1").leftJustified(15) + "00000000010.000" + QString(31, u'0') +
                          "0004.00" + QString("2").leftJustified(15) + "00000000003.600" +
                          QString(31, u'0') + "0003.00" + QString("3").leftJustified(15) +
                          "00000000025.000" + QString(31, u'0') + "0003.00";
    EXPECT_EQ(pedidos[0].size(), 118 + 3 * 68);
    EXPECT_EQ(pedidos[0], ordem + itens);
    EXPECT_EQ(pedidos[1].size(), 118 + 68);

    EXPECT_THAT(registros(),
                ElementsAre(QString("1001 1 L E ") + QFileInfo(nome("REMESSA_PEDIDO")).fileName(),
                            QString("1002 2 L E ") + QFileInfo(nome("REMESSA_PEDIDO")).fileName()));
    EXPECT_EQ(atualizacoes, 1);
    // Order 1003 was not marked and is the only one left pending.
    EXPECT_EQ(lista(console::ListaPedidos::Pendentes, dia(1), dia(28)), QStringList{"1003"});
    EXPECT_EQ(lista(console::ListaPedidos::Enviados, dia(1), dia(28)),
              QStringList({"1001", "1002"}));
}

// These names carry only the date, so runs of the same day compete for them: the first takes the
// plain name, the next ones _1 and _2.
TEST_P(ExportacaoTest, LaterRunsOfTheDayTakeTheFirstFreeSuffix) {
    pendentes({1001});
    pendentes({1002});
    pendentes({1003});
    EXPECT_TRUE(QFile::exists(nome("REMESSA_PEDIDO")));
    EXPECT_TRUE(QFile::exists(nome("REMESSA_PEDIDO", "_1")));
    EXPECT_TRUE(QFile::exists(nome("REMESSA_PEDIDO", "_2")));
    // The order number starts at column 43, after 19 + 15 + 9 characters, and takes 15. It shows
    // that the third file holds the order of the third run.
    EXPECT_EQ(linhas(nome("REMESSA_PEDIDO", "_2")).value(0).mid(43, 15), "000000000001003");
}

TEST_P(ExportacaoTest, ADirectoryEndingInASeparatorKeepsBothSeparators) {
    // The run adds its own separator without looking at the end of the parameter, so the path gets
    // "//". The system reads that as a single separator, and the file is found all the same.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                {{"d", diretorio + "/"}});
    const auto r = pendentes({1001});
    ASSERT_EQ(r.arquivos.size(), 3);
    EXPECT_EQ(r.arquivos[2], diretorio + "//REMESSA_PEDIDO-" +
                                 QDate::currentDate().toString("dd-MM-yyyy") + ".txt");
    EXPECT_TRUE(QFile::exists(r.arquivos[2]));
}

TEST_P(ExportacaoTest, AMarkedOrderHiddenByTheGridFilterIsInTheFilesButGetsNoRecord) {
    // The second list names the marked orders that the grid filter hides. Order 1002 is written to
    // the file but, having no record, stays pending and would go out again in a later run.
    pendentes({1001, 1002}, {1002});
    EXPECT_EQ(linhas(nome("REMESSA_PEDIDO")).size(), 2);
    EXPECT_EQ(registros().size(), 1);
    EXPECT_EQ(lista(console::ListaPedidos::Pendentes, dia(1), dia(28)),
              QStringList({"1002", "1003"}));
}

TEST_P(ExportacaoTest, AReSendKeepsTheIdAndWritesTheCancellation) {
    pendentes({1001, 1002});
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 1002");
    // This test calls the run directly, so it must queue the answer to the confirmation first.
    pessoa.answers.enqueue(true);
    auto e = entrada(console::ListaPedidos::Enviados, {1002});
    // The cancelled order carries "S" in its entry.
    EXPECT_EQ(marcada->value(1, "PEDIDO_INATIVO").toString(), "S");
    const auto r = exportacao::gerarArquivosEnviados(e);
    EXPECT_TRUE(r.concluida);
    EXPECT_EQ(pessoa.texts("confirm").last(),
              "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");
    // The record of 1002 keeps identifier 2 while its situation goes from L to C and its file
    // becomes the _1 one. Order 1001 was not marked and does not change.
    EXPECT_THAT(
        registros(),
        ElementsAre(QString("1001 1 L E ") + QFileInfo(nome("REMESSA_PEDIDO")).fileName(),
                    QString("1002 2 C E ") + QFileInfo(nome("REMESSA_PEDIDO", "_1")).fileName()));
    EXPECT_EQ(lista(console::ListaPedidos::Enviados, dia(1), dia(28)),
              QStringList({"1001", "1002"}));
}

TEST_P(ExportacaoTest, RefusalsLeaveEverythingAsItWas) {
    // One refusal: the directory parameter, the marked orders, the answer to the confirmation and
    // the errors expected.
    struct Caso {
        QString diretorio;
        QList<qint64> marcados;
        bool resposta;
        QStringList erros;
    };
    // In turn: the user declines, which gives no error message; the directory is only blanks; no
    // order is marked.
    const Caso casos[] = {
        {diretorio, {1001}, false, {}},
        {"   ",
         {1001},
         true,
         {"OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos "
          "Parâmetros Venda aba \"Roteirização\". Por favor verifique."}},
        {diretorio, {}, true, {kSemPedido}},
    };
    for (const Caso& c : casos) {
        pessoa.messages.clear();
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", c.diretorio}});
        pessoa.answers.enqueue(c.resposta);
        const auto r = exportacao::gerarArquivosPendentes(
            entrada(console::ListaPedidos::Pendentes, c.marcados));
        EXPECT_FALSE(r.concluida);
        EXPECT_EQ(pessoa.texts("error"), c.erros);
        EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
        // A refusal comes before the directory is created, whichever case it is.
        EXPECT_FALSE(QDir(diretorio).exists());
    }
}

TEST_P(ExportacaoTest, ANullLayoutTakesThePathfindBranch) {
    // With no layout set the run must still write REMESSA_PEDIDO, the Pathfind name for the order
    // file.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = NULL");
    EXPECT_TRUE(pendentes({1003}).concluida);
    EXPECT_TRUE(QFile::exists(nome("REMESSA_PEDIDO")));
}

TEST_P(ExportacaoTest, ADatabaseFailureInTheMiddleKeepsTheRecordsWrittenBefore) {
    // The second identifier drawn belongs to a record already there.
    const qint64 proximo =
        db::scalar("SELECT " + connection().dialect().nextValue("KORVA_VEN.SQ_PEDIDO_INTEGRACAO"))
            .toLongLong();
    // The situation "X" keeps this row out of the count of "E" records below.
    insert("KORVA_VEN.PEDIDO_INTEGRACAO", {{"ID_PEDIDO_INTEGRACAO", proximo + 2},
                                           {"SEQUENCIAL_PEDIDO", 9999},
                                           {"SITUACAO_INTEGRACAO", "X"}});
    // The database's own refusal goes up, not taken for a missing sequence.
    EXPECT_THROW(pendentes({1001, 1002, 1003}), db::DbError);
    // The record of the first order survives: the failure of the second insert does not undo it.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO", "SITUACAO_INTEGRACAO = 'E'"), 1);
    // The counter goes up even though the run ends in an exception.
    EXPECT_EQ(atualizacoes, 1);
}

TEST_P(ExportacaoTest, AZeroDivisorFailsTheOrderFileButTheRunGoesOn) {
    // The quantity of carne is its weight divided by this field, so zero makes the order query
    // fail.
    db::execute("UPDATE KORVA_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE CODIGO_PRODUTO = 3");
    const auto r = pendentes({1001});
    EXPECT_FALSE(r.concluida);
    ASSERT_EQ(pessoa.texts("error").size(), 1);
    EXPECT_TRUE(pessoa.texts("error")[0].startsWith(
        "Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: "));
    // The client and product files were written before the failure and stay in the directory, with
    // the one client and the three products of the order. Only the records are held back.
    EXPECT_EQ(linhas(nome("REMESSA_CLIENTE")).size(), 1);
    EXPECT_EQ(linhas(nome("REMESSA_PRODUTO")).size(), 3);
    EXPECT_TRUE(registros().isEmpty());
}

// An order is recorded as sent only when every file of the remittance was written: after a
// writer's failure (its message as usual) the run writes no record and its orders stay pending.
TEST_P(ExportacaoTest, AFailedWriterLeavesEveryOrderOfTheRunPending) {
    struct Caso {
        int layout;
        bool somenteLeitura; // else a zero average weight fails the order query
    };
    const QString somenteLeitura = diretorioSomenteLeitura();
    // Each layout meets both failures. No case may leave a record behind, because the next one
    // marks the same orders as pending.
    for (const Caso& c : {Caso{3, true}, Caso{3, false}, Caso{5, true}, Caso{5, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "layout " << c.layout
                     << (c.somenteLeitura ? ", read-only directory" : ", zero average weight"));
        layout(c.layout);
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", c.somenteLeitura ? somenteLeitura : diretorio}});
        // NULL takes away the zero left by an earlier case, so that in the read-only cases the
        // directory is the only cause of failure.
        db::execute(QString("UPDATE KORVA_VEN.ITEM_PEDIDO SET PESO_MEDIO_ESTOQUE = %1 "
                            "WHERE CODIGO_PRODUTO = 3")
                        .arg(c.somenteLeitura ? "NULL" : "0"));
        pessoa.messages.clear();
        const auto r = pendentes({1001, 1002});
        EXPECT_FALSE(r.concluida);
        const QStringList erros = pessoa.texts("error");
        EXPECT_FALSE(erros.isEmpty());
        // More than one writer may fail in a run, so each message is checked by its common start
        // and their number is left open.
        for (const QString& erro : erros)
            EXPECT_TRUE(erro.startsWith("Não foi possível gerar o arquivo de remessa para "))
                << erro.toStdString();
        EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
        // Unlike a failure while recording, a failed writer ends the run before the counter moves.
        EXPECT_EQ(atualizacoes, 0);
        EXPECT_EQ(lista(console::ListaPedidos::Pendentes, dia(1), dia(28)),
                  QStringList({"1001", "1002", "1003"}));
    }
}

} // namespace

KORVA_BOTH_BACKENDS(ExportacaoTest);
