/*
 * Runs the pedidos command as a separate process and checks what its caller sees: exit code,
 * output and error text. Rows are inserted through PedidosFixture and the child opens the same
 * database through the --db option, so they must be in place before the call. Tests of the
 * tab-separated text go through executar() and pick cells by column name with celulas(). The csv
 * and json tests call executarRoteirizacao directly, because they need the raw output with its
 * line breaks and quoting.
 */
#include "PedidosFixture.h"
#include "support/Roteirizacao.h"

#include "db/Query.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// roteirizacao pedidos, run as a separate program on the test's database.
class PedidosCommandTest : public PedidosFixture {
  protected:
    // The initial -1 differs from the codes expected here, 0 for success and 1 for a refusal, so a
    // result left unfilled cannot pass for either.
    struct Saida {
        int codigo = -1;
        QStringList linhas;
        QString erro;
    };

    Saida executar(const QStringList& argumentos) {
        const auto r = testsupport::executarRoteirizacao(QStringList{"--db", url()} + argumentos);
        return {r.codigo, r.linhas(), r.erro};
    }

    // The named cells of each order line.
    static QStringList celulas(const Saida& saida, const QStringList& colunas) {
        // value() gives empty text for an index out of range instead of failing. Without output
        // the result is therefore an empty list, and a column absent from the header (indexOf
        // gives -1) yields an empty cell, indistinguishable from a blank one.
        const QStringList cabecalho = saida.linhas.value(0).split('\t');
        QStringList resultado;
        for (int i = 1; i < saida.linhas.size(); ++i) {
            const QStringList valores = saida.linhas[i].split('\t');
            QStringList escolhidos;
            for (const QString& coluna : colunas)
                escolhidos << valores.value(cabecalho.indexOf(coluna));
            resultado << escolhidos.join('|');
        }
        return resultado;
    }
};

TEST_P(PedidosCommandTest, PrintsTheListOfTheCompanyAsTabSeparatedText) {
    pedido(1);
    item(1, {{"VALOR_UNITARIO", 1.25}});
    // The last second of the final day is still in the period and order 3, on day 13, is out,
    // which leaves the header and two lines.
    pedido(2, {{"DATA_EMISSAO", momento(12, 23, 59, 59)}});
    item(2, {{"QUANTIDADE", 2}, {"VALOR_UNITARIO", 1.25}});
    pedido(3, {{"DATA_EMISSAO", momento(13)}});
    item(3);

    const Saida saida = executar({"--empresa", "1", "pedidos", "--lista", "pendentes", "--de",
                                  "10/03/2024", "--ate", "12/03/2024"});
    ASSERT_EQ(saida.codigo, 0) << saida.erro.toStdString();
    ASSERT_EQ(saida.linhas.size(), 3);
    EXPECT_TRUE(saida.linhas[0].startsWith("SELECIONADO\tSEQUENCIAL_PEDIDO\tPEDIDO_INATIVO\t"));
    EXPECT_EQ(saida.linhas[0].split('\t').size(), 39);
    // Product 1 weighs 2.5, so quantities 1 and 2 weigh 2.5 and 5, and at 1.25 a unit they are
    // worth 1.25 and 2.5. The blank sixth cell is PEDIDO_INATIVO, which is null. The telephone is
    // area code 19 joined to 3232-1000 without its hyphen.
    EXPECT_THAT(
        celulas(saida, {"SEQUENCIAL_PEDIDO", "DATA_EMISSAO", "TOTAL_QTDE", "TOTAL_PESO",
                        "VALOR_TOTAL", "PEDIDO_INATIVO", "TELEFONE"}),
        ElementsAre("1|10/03/2024|1|2.5|1.25||1932321000", "2|12/03/2024|2|5|2.5||1932321000"));
}

// A text a spreadsheet would run as a formula goes to csv as text; numbers stay numbers.
TEST_P(PedidosCommandTest, CsvCellsNeverStartAFormula) {
    pedido(1);
    item(1, {{"VALOR_UNITARIO", -1.25}});
    // No WHERE is needed, as client 10 from SetUp is the only client here.
    db::execute("UPDATE KORVA_FIN.CLIENTE SET RAZAO_SOCIAL = '=HYPERLINK(\"http://x\",\"y\")'");
    const auto csv = testsupport::executarRoteirizacao(
        {"--db", url(), "--empresa", "1", "pedidos", "--lista", "pendentes", "--de", "10/03/2024",
         "--ate", "12/03/2024", "--formato", "csv"});
    ASSERT_EQ(csv.codigo, 0) << csv.erro.toStdString();
    // The text gains a leading apostrophe, is quoted and has its inner quotes doubled. The amount
    // -1.25 must keep its bare minus sign, because an apostrophe would turn the number into text.
    EXPECT_THAT(csv.saida.toStdString(),
                ::testing::HasSubstr(";\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";"));
    EXPECT_THAT(csv.saida.toStdString(), ::testing::Not(::testing::HasSubstr(";=")));
    EXPECT_THAT(csv.saida.toStdString(), ::testing::HasSubstr(";-1,25;"));
    EXPECT_THAT(csv.saida.toStdString(), ::testing::Not(::testing::HasSubstr(";'-")));
}

// csv as a spreadsheet of the regional settings reads it, json typed for scripts; an unknown
// format is refused before the list is read.
TEST_P(PedidosCommandTest, PrintsTheRowsAsCsvOrJson) {
    pedido(1);
    item(1, {{"VALOR_UNITARIO", 1.25}});
    db::execute("UPDATE KORVA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Padaria \"Pão\"; Doce'");
    const auto executarCom = [this](const QString& formato) {
        return testsupport::executarRoteirizacao({"--db", url(), "--empresa", "1", "pedidos",
                                                  "--lista", "pendentes", "--de", "10/03/2024",
                                                  "--ate", "12/03/2024", "--formato", formato});
    };

    const auto csv = executarCom("csv");
    ASSERT_EQ(csv.codigo, 0) << csv.erro.toStdString();
    // Rows end in CRLF, and skipping empty parts drops the piece after the last one.
    const QStringList linhas = csv.saida.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    const QStringList cabecalho = linhas[0].split(';');
    EXPECT_EQ(cabecalho.size(), 39);
    // This splits at semicolons even inside quotes, so it is right only for columns before
    // RAZAO_SOCIAL, whose text holds one. TOTAL_PESO and DATA_EMISSAO both come earlier.
    const auto celula = [&](const QString& coluna) {
        return linhas[1].split(';').value(cabecalho.indexOf(coluna));
    };
    EXPECT_EQ(celula("TOTAL_PESO"), "2,5");
    EXPECT_EQ(celula("DATA_EMISSAO"), "10/03/2024 10:00:00");
    EXPECT_THAT(linhas[1].toStdString(), ::testing::HasSubstr(";\"Padaria \"\"Pão\"\"; Doce\";"));

    const auto json = executarCom("json");
    ASSERT_EQ(json.codigo, 0) << json.erro.toStdString();
    const QJsonArray linhasJson = QJsonDocument::fromJson(json.saida.toUtf8()).array();
    ASSERT_EQ(linhasJson.size(), 1);
    const QJsonObject objeto = linhasJson[0].toObject();
    // QJsonValue compares type as well as value, so a number written as the text "1" would fail
    // here.
    EXPECT_EQ(objeto.value("SEQUENCIAL_PEDIDO"), QJsonValue(1));
    EXPECT_EQ(objeto.value("TOTAL_PESO"), QJsonValue(2.5));
    EXPECT_EQ(objeto.value("DATA_EMISSAO"), QJsonValue("2024-03-10T10:00:00"));
    EXPECT_EQ(objeto.value("RAZAO_SOCIAL"), QJsonValue("Padaria \"Pão\"; Doce"));
    // isNull() is false for an absent key, so this line and the count of 39 show that null columns
    // are written out, not dropped.
    EXPECT_TRUE(objeto.value("PEDIDO_INATIVO").isNull());
    EXPECT_EQ(objeto.keys().size(), 39);

    const auto xml = executarCom("xml");
    EXPECT_EQ(xml.codigo, 1);
    EXPECT_TRUE(xml.saida.isEmpty());
    EXPECT_THAT(xml.erro.toStdString(),
                ::testing::HasSubstr("Formato desconhecido em --formato: xml"));
}

TEST_P(PedidosCommandTest, RejectsAnUnknownListOrDate) {
    // Each case breaks one thing: the list name, a date of the right form that the calendar lacks,
    // and an option left out.
    const QVector<QPair<QStringList, std::string>> casos{
        {{"--lista", "todas", "--de", "01/03/2024", "--ate", "02/03/2024"},
         "erro: Lista desconhecida: todas"},
        {{"--lista", "enviados", "--de", "31/02/2024", "--ate", "02/03/2024"},
         "erro: Data inválida em --de: 31/02/2024"},
        {{"--lista", "enviados", "--de", "01/03/2024"}, "erro: Opção obrigatória ausente: --ate"},
    };
    for (const auto& [argumentos, mensagem] : casos) {
        const Saida saida = executar(QStringList{"--empresa", "1", "pedidos"} + argumentos);
        EXPECT_EQ(saida.codigo, 1) << mensagem;
        EXPECT_TRUE(saida.linhas.isEmpty());
        EXPECT_THAT(saida.erro.toStdString(), ::testing::HasSubstr(mensagem));
    }
}

KORVA_BOTH_BACKENDS(PedidosCommandTest);

} // namespace
