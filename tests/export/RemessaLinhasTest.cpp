// The Pathfind, Roadnet and generic-router lines, field shaping and the Windows-1252 writer
// against lines written by hand from the layout tables.
#include "db/Dataset.h"
#include "export/ArquivoRoteirizador.h"
#include "export/EntradasDasLinhas.h"
#include "export/FormatarCampo.h"
#include "export/RemessaPathFind.h"
#include "export/RemessaRoadnet.h"
#include "text/TextoWindows1252.h"

#include <QBuffer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using exportacao::formatarCampo;

// A one-record query with the given columns.
std::unique_ptr<db::Dataset> registro(const QVariantMap& valores) {
    // QVariantMap keeps its keys sorted, so the columns stand in alphabetical order whatever order
    // a test writes them in. A test can thus list its values in the order of the layout without
    // fixing column positions.
    auto consulta = std::make_unique<db::Dataset>();
    // The columns are declared first, from the same map that fills the row, so the one record has
    // a value for each declared column, a null QVariant included.
    consulta->openEmpty(valores.keys());
    consulta->appendRow(valores);
    return consulta;
}

// Text longer than n is left whole, since leftJustified cuts only when told to. An expectation
// that outgrows its field therefore shifts the columns after it and the comparison fails, instead
// of hiding the excess.
QString pad(const QString& t, int n) {
    return t.leftJustified(n, u' ');
}

// Both kinds trim first and cut at the right end; they differ in the fill. Kind 'A' fills with
// blanks on the right, so "  AB " at width 5 gives "AB   ". Kind 'N' fills with zeros on the left,
// so ".50" at width 9 gives six zeros and then ".50".
TEST(FormatarCampo, TrimsPadsAndCutsByKind) {
    struct Caso {
        QString valor;
        char tipo;
        int tamanho;
        QString esperado;
    };
    // Cutting takes no account of the kind: "1234567.89" has ten characters, so width 9 drops the
    // last decimal and keeps the leading digits. A text of blanks is empty after the trim, hence
    // four zeros for "   " as 'N'. The emoji takes two UTF-16 units but one column, so "A😀" at
    // width 3 still gets one blank.
    const Caso casos[] = {
        {"  AB ", 'A', 5, "AB   "},
        {"150.00", 'N', 9, "000150.00"},
        {"1234567.89", 'N', 9, "1234567.8"},
        {"ABCDEFG", 'A', 3, "ABC"},
        {"", 'A', 3, "   "},
        {"", 'N', 3, "000"},
        {"   ", 'N', 4, "0000"},
        {".50", 'N', 9, "000000.50"},
        // A character outside the Basic Multilingual Plane is one column, never split.
        {QString::fromUtf8("A😀"), 'A', 3, QString::fromUtf8("A😀 ")},
        {QString::fromUtf8("😀"), 'N', 3, QString::fromUtf8("00😀")},
        {QString::fromUtf8("AB😀CD"), 'A', 3, QString::fromUtf8("AB😀")},
        {QString::fromUtf8("AB😀CD"), 'A', 2, "AB"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(formatarCampo(c.valor, c.tipo, c.tamanho), c.esperado) << c.valor.toStdString();
}

// The accented letters, the euro sign and the en dash have a byte of their own in the code page;
// "ł" and the emoji have none and become one "?" apiece. The emoji must not give two, although
// QString holds it as two units.
TEST(TextoWindows1252, WritesCodePageBytesWithQuestionMarksAndCrLf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The buffer has to be open for writing before text goes through the writer. It is read
    // further down while the writer still exists, so the bytes must have reached it by the end of
    // terminarLinha, not at destruction.
    shell::EscritorWindows1252 escritor(buffer);
    escritor.escreverLinha(QString::fromUtf8("Ação €5 – ł 😀"));
    // The second line is written in two steps to show that escrever adds no line end by itself,
    // while escreverLinha does.
    escritor.escrever("fim");
    escritor.terminarLinha();
    // The literal is split after \x80 because a hex escape takes in all the hex digits that
    // follow: joined up, the "5" would become part of the escape and not a character of the text.
    EXPECT_EQ(buffer.data(), QByteArray("A\xE7\xE3o \x80"
                                        "5 \x96 ? ?\r\nfim\r\n"));
}

// A client row of the remittance queries, the given columns in place of the plain values.
QVariantMap clienteRemessa(const QVariantMap& valores = {}) {
    QVariantMap linha{
        {"CODIGO_CLIENTE", 10},     {"RAZAO_SOCIAL", "MERCADO"}, {"ENDERECO", "RUA A,12"},
        {"MUNICIPIO", "SAO PAULO"}, {"BAIRRO", "CENTRO"},        {"ESTADO", "SP"},
        {"CEP", "01001000"},        {"CANAL", "VAREJ"},          {"SITUACAO", "0"},
        {"LATITUDE", "-23.5505"},   {"LONGITUDE", "-46.63"},     {"HORA_INICIAL", "0000"},
        {"HORA_FINAL", "0000"},     {"CNPJ", "11222333000181"}};
    // Inserting a map overwrites the keys already there and adds the others as extra columns. The
    // line-break test relies on this: its CIDADE lands in this row beside MUNICIPIO, and the
    // client line comes out the same width.
    linha.insert(valores);
    return linha;
}

// An order row of the remittance queries (Pathfind and Roadnet columns).
QVariantMap pedidoRemessa(const QVariantMap& valores = {}) {
    // Weights and quantities are texts with a decimal point, while PESO_CCO is a number. The
    // Roadnet lines treat the two differently: the text has its point turned into a comma, the
    // number goes through the weight mask.
    QVariantMap linha{{"CODIGO_CLIENTE", 10},
                      {"TIPO_ENTREGA", "O"},
                      {"ANO", "2024"},
                      {"MES", "03"},
                      {"DIA", "10"},
                      {"SEQUENCIAL_PEDIDO", 1001},
                      {"CODIGO_REPRESENTANTE", 1},
                      {"NOME_REPRESENTANTE", "REP LTDA"},
                      {"VALOR_TOTAL", "150.00"},
                      {"TOTAL_PESO", "1.500"},
                      {"PESO_CCO", 0},
                      {"TOTAL_QTDE", "8.00"}};
    linha.insert(valores);
    return linha;
}

// A marked row of the pending list, as the generic router's entries read it.
QVariantMap linhaPendente(const QVariantMap& valores = {}) {
    // The city is under CIDADE here, not MUNICIPIO as in the remittance rows, so a test that feeds
    // both kinds of row has to set both names.
    QVariantMap linha{
        {"CODIGO_CLIENTE", 10},    {"SEQUENCIAL_PEDIDO", 1001}, {"PEDIDO_INATIVO", ""},
        {"TOTAL_PESO", 12.5},      {"TOTAL_QTDE", 3},           {"RAZAO_SOCIAL", "MERCADO"},
        {"ENDERECO", "RUA A, 12"}, {"CIDADE", "CAMPINAS"},      {"ESTADO", "SP"},
        {"CEP", "13010000"},       {"TELEFONE", "1932321000"},  {"FAX", ""}};
    linha.insert(valores);
    return linha;
}

// The dataset is a temporary that lives until the end of the full expression. That is long enough,
// because the finished line is returned as a QString of its own.
QString linhaCliente(const QVariantMap& valores) {
    return exportacao::linhaRemessaCliente(*registro(clienteRemessa(valores)), 0);
}

QString linhaClienteRoadnet(const QVariantMap& valores) {
    return exportacao::linhaRemessaClienteRoadnet(*registro(clienteRemessa(valores)), 0);
}

QString partePedido(const QVariantMap& valores) {
    return exportacao::parteRemessaPedido(*registro(pedidoRemessa(valores)), 0);
}

// The generic line takes two steps: clienteRoteirizador turns the row into an entry, and
// linhaClienteGenerico shapes that entry. Going through both covers losses in either step.
QString linhaGenerica(const QVariantMap& valores) {
    return exportacao::linhaClienteGenerico(
        *exportacao::clienteRoteirizador(*registro(linhaPendente(valores)), 0));
}

// A client or representative named with a character outside the Basic Multilingual Plane: the
// line keeps its width in the bytes written, the character being one "?" in one column.
TEST(RemessaLinhas, ACharacterOutsideTheBasicPlaneIsOneColumnAndOneQuestionMark) {
    // The name fills 20 columns but 21 UTF-16 units. A writer that counted units would leave the
    // field one column short, and the fields after it would move.
    const QVariantMap nome{{"RAZAO_SOCIAL", QString::fromUtf8("Padaria 😀 Feliz Ltda")}};
    const QVariantMap representante{{"NOME_REPRESENTANTE", nome.first()}};
    struct Caso {
        const char* arquivo;
        QString linha;
        int largura, coluna, tamanho; // the line's bytes; the name's column (from 0) and width
    };
    // The name's column is the sum of the widths before it. In the client lines that is 2 + 15 =
    // 17; in the order part 19 + 15 + 1 + 8 + 15 + 3 + 8 = 69, and 69 + 40 + 9 gives the full 118.
    // A change to an earlier field moves these numbers.
    const Caso casos[] = {
        {"REMESSA_CLIENTE", linhaCliente(nome), 237, 17, 30},
        {"REMESSA_CLIENTE Roadnet", linhaClienteRoadnet(nome), 237, 17, 30},
        {"REMESSA_PEDIDO", partePedido(representante), 118, 69, 40},
        {"CLI", linhaGenerica(nome), 225, 15, 60},
    };
    for (const Caso& c : casos) {
        // The width is measured on the encoded bytes, where the emoji is one "?". The size of the
        // QString would be one more than the number of columns.
        const QByteArray bytes = shell::paraWindows1252(c.linha);
        EXPECT_EQ(bytes.size(), c.largura) << c.arquivo;
        // The expected name is filled with blanks to the whole field, so the check also covers the
        // columns behind the name and shows that no neighbouring text slipped into them.
        EXPECT_EQ(bytes.mid(c.coluna, c.tamanho),
                  QByteArray("Padaria ? Feliz Ltda").leftJustified(c.tamanho))
            << c.arquivo;
    }
}

// A line break (CR LF, CR or LF) or a tab in the host's texts is one blank, and a ";" inside a
// field of a ";" file is ",": no text adds a line or a field, and the widths stay.
TEST(RemessaLinhas, LineBreaksTabsAndSeparatorsInTheHostsTextsKeepTheFilesShape) {
    // The three forms of line break and the tab are spread over different fields. The city stands
    // under two names because the remittance rows read MUNICIPIO and the generic row reads CIDADE.
    const QVariantMap quebrado{{"RAZAO_SOCIAL", "MERCADO\r\nBOM"},
                               {"ENDERECO", "RUA A,12\nFUNDOS"},
                               {"BAIRRO", "VILA\tNOVA"},
                               {"MUNICIPIO", "SAO\rPAULO"},
                               {"CIDADE", "SAO\rPAULO"}};
    const QVariantMap limpo{{"RAZAO_SOCIAL", "MERCADO BOM"},
                            {"ENDERECO", "RUA A,12 FUNDOS"},
                            {"BAIRRO", "VILA NOVA"},
                            {"MUNICIPIO", "SAO PAULO"},
                            {"CIDADE", "SAO PAULO"}};
    // The representative's name keeps its ";" in the fixed-width order part, where it separates
    // nothing, so the clean counterpart has it too. The Roadnet order line further down expects a
    // comma in that place.
    const QVariantMap representante{{"NOME_REPRESENTANTE", "REP; LTDA\r\nFILIAL\t2"}};
    const QVariantMap representanteLimpo{{"NOME_REPRESENTANTE", "REP; LTDA FILIAL 2"}};
    // Whole lines are compared, so a break that became two blanks or vanished shows up, and so
    // does a shift in a later column.
    EXPECT_EQ(linhaCliente(quebrado), linhaCliente(limpo));
    EXPECT_EQ(linhaClienteRoadnet(quebrado), linhaClienteRoadnet(limpo));
    EXPECT_EQ(linhaGenerica(quebrado), linhaGenerica(limpo));
    EXPECT_EQ(partePedido(representante), partePedido(representanteLimpo));
    // Equality alone would also hold if both lines had the same wrong width, so the widths are
    // checked against the layout as well.
    EXPECT_EQ(linhaCliente(limpo).size(), 237);
    EXPECT_EQ(linhaGenerica(limpo).size(), 225);

    // The commas in the numbers are decimal commas: "1.500" becomes "1,500" and "8.00" becomes
    // "8,00". The ";" in the name has to change because it would otherwise make an eighth field.
    EXPECT_EQ(exportacao::linhaPedidoRoadnet(*registro(pedidoRemessa(representante)), 0),
              "1001;10;1;REP, LTDA FILIAL 2;1,500;0,000;8,00");
    const auto item = registro({{"SEQUENCIAL_PEDIDO", 1001},
                                {"CODIGO_PRODUTO", "2;B\n"},
                                {"PESO_BRUTO", "3.600"},
                                {"PESO_CCO", 0},
                                {"QUANTIDADE_CAIXA", "3.00"}});
    // The blank left by the final line break stays in "2,B ": fields of the ";" files are not
    // trimmed. The last argument is written as the closing field.
    EXPECT_EQ(exportacao::linhaItemRoadnet(*item, 0, 1), "1001;2,B ;3,600;0,000;3,00;1");
    const auto produto =
        registro({{"CODIGO_PRODUTO", 7}, {"DESCRICAO", "QUEIJO;MINAS\r\nFRESCAL\t1KG"}});
    // The product line ends with a separator, so a text with its own ";" would put part of the
    // description behind it.
    EXPECT_EQ(exportacao::linhaProdutoRoadnet(*produto, 0), "7;QUEIJO,MINAS FRESCAL 1KG;");
}

// Accented letters give way to their plain letter and "&", "(", ")" and the comma are dropped
// without a blank in their place. The blanks on both sides of "&" therefore stay as two, and
// "FLORES,120" closes up to "FLORES120".
TEST(RemessaPathFind, ClientLineShapesEveryColumnAndRemovesAccentsAndSpecials) {
    const auto q =
        registro({{"CODIGO_CLIENTE", 10},
                  {"RAZAO_SOCIAL", QString::fromUtf8("AÇOUGUE SÃO JOSÉ & CIA (MATRIZ) DO BRASIL")},
                  {"ENDERECO", "RUA DAS FLORES,120"},
                  {"MUNICIPIO", QString::fromUtf8("SÃO PAULO")},
                  {"BAIRRO", "CENTRO"},
                  {"ESTADO", "SP"},
                  {"CEP", "13010000"},
                  {"CANAL", "VAREJ"},
                  {"SITUACAO", "0"},
                  {"LATITUDE", "-22.90555"},
                  {"LONGITUDE", "-47.06000"},
                  {"HORA_INICIAL", "0000"},
                  {"HORA_FINAL", "0000"},
                  {"CNPJ", "11222333000181"}});
    // The removal comes before the cut to 30 columns: the cleaned name reaches "MATRIZ D" within
    // them, whereas cutting the raw text first would end it earlier. The coordinates keep their
    // minus sign and decimal point, so the cleaning must not be applied to them.
    const QString esperada =
        "10" + pad("10", 15) + "ACOUGUE SAO JOSE  CIA MATRIZ D" + pad("RUA DAS FLORES120", 50) +
        pad("SAO PAULO", 30) + pad("CENTRO", 30) + pad("SP", 20) + "13010000  " + "VAREJ" + "0" +
        "-22.90555 " + " " + "-47.06000 " + " " + "00000000" + "11222333000181";
    const QString linha = exportacao::linhaRemessaCliente(*q, 0);
    // The widths add up as 2 + 15 + 30 + 50 + 30 + 30 + 20 + 10 + 5 + 1 + 11 + 11 + 8 + 14 = 237.
    // The test of the Roadnet line uses the same sum to find the coordinates at column 193.
    EXPECT_EQ(linha.size(), 237);
    EXPECT_EQ(linha, esperada);
}

TEST(RemessaPathFind, ProductLineHasNumbersZeroFilled) {
    const auto q = registro({{"CODIGO_PRODUTO", 7},
                             {"SEQUENCIAL_LINHA", 3},
                             {"DESCRICAO", "QUEIJO MINAS"},
                             {"QUANTIDADE_CAIXA", "12.00"},
                             {"PESO_BRUTO", "1.50"},
                             {"PESO_LIQUIDO", ".50"},
                             {"SITUACAO", "A"}});
    // The weights are filled with zeros to 15 columns, but the box quantity has two blanks before
    // it. The 30 zeros near the end come from no column of the row; the situation letter must
    // still follow them.
    const QString esperada = pad("7", 15) + pad("3", 10) + pad("QUEIJO MINAS", 60) + "  " +
                             "12.00" + "000000000001.50" + "000000000000.50" + QString(30, u'0') +
                             "A";
    EXPECT_EQ(exportacao::linhaRemessaProduto(*q, 0), esperada);
    // This measures the hand-written text: 15 + 10 + 60 + 2 + 5 + 15 + 15 + 30 + 1 = 153. Together
    // with the equality above it fixes the width of the produced line.
    EXPECT_EQ(esperada.size(), 153);
}

TEST(RemessaPathFind, OrderAndItemPartsAndVehicleLine) {
    const auto pedido = registro({{"CODIGO_CLIENTE", 10},
                                  {"TIPO_ENTREGA", "O"},
                                  {"ANO", "2024"},
                                  {"MES", "03"},
                                  {"DIA", "10"},
                                  {"SEQUENCIAL_PEDIDO", 1001},
                                  {"CODIGO_REPRESENTANTE", 1},
                                  {"NOME_REPRESENTANTE", "REP LTDA"},
                                  {"VALOR_TOTAL", "1234567.89"}});
    // The date is joined from three columns as year, month and day. The total is cut to nine
    // columns like any other field, so "1234567.89" loses its last decimal without an error.
    EXPECT_EQ(exportacao::parteRemessaPedido(*pedido, 0),
              QString(19, u' ') + pad("10", 15) + "O" + "20240310" + "000000000001001" + "   " +
                  "00000001" + pad("REP LTDA", 40) + "1234567.8");
    const auto item = registro({{"CODIGO_PRODUTO", 2},
                                {"PESO_BRUTO", "3.600"},
                                {"VOLUME", "0"},
                                {"QUANTIDADE_CAIXA", "3.00"}});
    // Here the quantity is filled with zeros to seven columns, unlike the blanks in the product
    // line. The 31 zeros before it take in the volume, which is "0" in this row.
    EXPECT_EQ(exportacao::parteRemessaItem(*item, 0),
              pad("2", 15) + "00000000003.600" + QString(15, u'0') + QString(16, u'0') + "0003.00");
    const auto veiculo = registro({{"NUMERO_PLACA", "ABC1D23"},
                                   {"CODIGO", 5},
                                   {"SITUACAO", "000"},
                                   {"CAPACIDADE_CARGA", "150050"},
                                   {"CAPACIDADE_M3", "3000"}});
    const QString linha = exportacao::linhaRemessaVeiculo(*veiculo, 0);
    // The widths are 20 + 15 + 3 + 9 + 14 + 10 = 71. The 14 zeros between the two capacities have
    // no column in the row.
    EXPECT_EQ(linha, pad("ABC1D23", 20) + "000000000000005" + "000" + "000150050" +
                         QString(14, u'0') + "0000003000");
    EXPECT_EQ(linha.size(), 71);
}

TEST(RemessaRoadnet, ClientLineIsThePathfindLineWithCommaCoordinates) {
    const auto q = registro({{"CODIGO_CLIENTE", 10},
                             {"RAZAO_SOCIAL", "MERCADO"},
                             {"ENDERECO", "RUA A,12"},
                             {"MUNICIPIO", "SAO PAULO"},
                             {"BAIRRO", "CENTRO"},
                             {"ESTADO", "SP"},
                             {"CEP", "01001000"},
                             {"CANAL", "VAREJ"},
                             {"SITUACAO", "0"},
                             {"LATITUDE", "-23.5505"},
                             {"LONGITUDE", "-46.63"},
                             {"HORA_INICIAL", "0000"},
                             {"HORA_FINAL", "0000"},
                             {"CNPJ", "11222333000181"}});
    const QString pathfind = exportacao::linhaRemessaCliente(*q, 0);
    const QString roadnet = exportacao::linhaRemessaClienteRoadnet(*q, 0);
    EXPECT_EQ(roadnet.size(), 237);
    // Each coordinate takes 11 columns, filled with blanks on the right: "-23,5505" and three
    // blanks, then "-46,63" and five.
    EXPECT_EQ(roadnet.mid(193, 22), "-23,5505   -46,63     ");
    // With the 22 coordinate columns cut out of both lines, the rest must match character for
    // character, so a change to the Pathfind layout has to hold for Roadnet too.
    EXPECT_EQ(roadnet.left(193) + roadnet.mid(215), pathfind.left(193) + pathfind.mid(215));
}

TEST(RemessaRoadnet, OrderItemAndProductLinesAreSemicolonSeparated) {
    const auto pedido = registro({{"SEQUENCIAL_PEDIDO", 1001},
                                  {"CODIGO_CLIENTE", 10},
                                  {"CODIGO_REPRESENTANTE", 1},
                                  {"NOME_REPRESENTANTE", " REP LTDA "},
                                  {"TOTAL_PESO", "1234.500"},
                                  {"PESO_CCO", 1234.5},
                                  {"TOTAL_QTDE", "8.00"}});
    // The two weights are near the same number but take different paths: the text "1234.500" only
    // has its point replaced, while the number 1234.5 goes through the mask and gets a thousands
    // point. The blanks around the name stay.
    EXPECT_EQ(exportacao::linhaPedidoRoadnet(*pedido, 0),
              "1001;10;1; REP LTDA ;1234,500;1.234,500;8,00");
    const auto item = registro({{"SEQUENCIAL_PEDIDO", 1001},
                                {"CODIGO_PRODUTO", 2},
                                {"PESO_BRUTO", "3.600"},
                                {"PESO_CCO", QVariant()},
                                {"QUANTIDADE_CAIXA", "3.00"}});
    // A null PESO_CCO is written as "0,000" rather than an empty field.
    EXPECT_EQ(exportacao::linhaItemRoadnet(*item, 0, 7), "1001;2;3,600;0,000;3,00;7");
    const auto produto = registro({{"CODIGO_PRODUTO", 7}, {"DESCRICAO", "QUEIJO MINAS"}});
    EXPECT_EQ(exportacao::linhaProdutoRoadnet(*produto, 0), "7;QUEIJO MINAS;");
}

TEST(RemessaRoadnet, WeightMaskHasThreeDecimalsAndThousandsSeparators) {
    // Null counts as zero, and 0.0004 rounds away at three decimals. A text is read as a number
    // with a decimal point, so "1200.000" is twelve hundred and not 1.2 million. 1234567.891 shows
    // that the grouping repeats every three digits.
    const std::pair<QVariant, QString> casos[] = {
        {QVariant(), "0,000"},          {0, "0,000"},
        {1234.5, "1.234,500"},          {0.0004, "0,000"},
        {"1200.000", "1.200,000"},      {-2.5, "-2,500"},
        {1234567.891, "1.234.567,891"},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(exportacao::pesoRoadnet(valor), esperado) << valor.toString().toStdString();
}

TEST(ArquivoRoteirizador, StampNamesEachKind) {
    // A day above 12 makes the order of day and month visible in the stamp, and the second 2 shows
    // the leading zero: 13122024_103502.
    const QDateTime momento(QDate(2024, 12, 13), QTime(10, 35, 2));
    // Kinds 0 and 2 are orders, 1 and 3 clients; from 2 on the extension is xls instead of txt.
    EXPECT_EQ(exportacao::nomeArquivoRoteirizador(0, momento), "PED13122024_103502.txt");
    EXPECT_EQ(exportacao::nomeArquivoRoteirizador(1, momento), "CLI13122024_103502.txt");
    EXPECT_EQ(exportacao::nomeArquivoRoteirizador(2, momento), "PED13122024_103502.xls");
    EXPECT_EQ(exportacao::nomeArquivoRoteirizador(3, momento), "CLI13122024_103502.xls");
}

TEST(ArquivoRoteirizador, GenericLinesFromAMarkedRow) {
    const auto linha = registro({{"CODIGO_CLIENTE", 10},
                                 {"SEQUENCIAL_PEDIDO", 1001},
                                 {"PEDIDO_INATIVO", "S"},
                                 {"TOTAL_PESO", 12.5},
                                 {"TOTAL_QTDE", 3},
                                 {"RAZAO_SOCIAL", QString::fromUtf8("AÇOUGUE BOI")},
                                 {"ENDERECO", "RUA A, 12"},
                                 {"CIDADE", "CAMPINAS"},
                                 {"ESTADO", "SAO PAULO"},
                                 {"CEP", "13010000"},
                                 {"TELEFONE", "1932321000"},
                                 {"FAX", QVariant()}});
    const QString pedido =
        exportacao::linhaPedidoGenerico(*exportacao::pedidoRoteirizador(*linha, 0));
    // The two codes are aligned right in 15 columns, then comes the one-letter mark. Weight and
    // quantity take 16 columns each, nine digits, a comma and six decimals, which gives 15 + 15 +
    // 1 + 16 + 16 = 63.
    EXPECT_EQ(pedido, "             10           1001S000000012,500000000000003,000000");
    EXPECT_EQ(pedido.size(), 63);
    const QString cliente =
        exportacao::linhaClienteGenerico(*exportacao::clienteRoteirizador(*linha, 0));
    // Unlike the Pathfind line, this one keeps accents and the comma of the address. Names and
    // places are aligned left, the codes, postal code and telephone right, and a null FAX still
    // fills its 20 blanks so the width holds.
    EXPECT_EQ(cliente, "             10" + pad(QString::fromUtf8("AÇOUGUE BOI"), 60) +
                           pad("RUA A, 12", 50) + pad("CAMPINAS", 30) + pad("SAO PAULO", 20) +
                           "  13010000" + "          1932321000" + QString(20, u' '));
    EXPECT_EQ(cliente.size(), 225);
}

} // namespace

namespace {

// The writers' own texts have their Spanish and English in the export translations.
TEST(TraducoesExportacao, TheWritersTextsAreTranslated) {
    // A translation is looked up by its source text, so these must match the writers' texts
    // character for character, "%1" and final dots included. A reworded message has to change here
    // and in both translation files.
    const char* textos[] = {
        "Gerando Arquivo %1...",
        "Erro ao Salvar o arquivo no caminho %1",
        "Entrada de outro tipo no arquivo.",
        "Arquivos gerados com sucesso!",
    };
    for (const char* idioma : {"es", "en"}) {
        // A new translator for each language keeps the Spanish texts from answering for missing
        // English ones.
        QTranslator tradutor;
        // The catalogue is read from the build directory, so it must have been built before the
        // test runs. A failed load ends the test here, because the lookups below would then come
        // back empty and blame the texts.
        ASSERT_TRUE(
            tradutor.load(QString(KORVA_BINARY_DIR "/translations/export_%1.qm").arg(idioma)))
            << idioma;
        // translate gives an empty result for a text it does not find, and "korva" is the context
        // it searches: the same text filed under another context would count as missing.
        for (const char* texto : textos)
            EXPECT_FALSE(tradutor.translate("korva", texto).isEmpty()) << idioma << ": " << texto;
    }
}

} // namespace
