// The export run of the Roadnet, generic-router and Visilog layouts on a small database: whole
// files written by hand from the layout tables, the workbooks read back by an independent
// reader, the integration records of orders and clients, and the refusals.
#include "ExportacaoFixture.h"

#include "db/Query.h"
#include "export/ArquivoRoteirizador.h"
#include "export/RemessaRoadnet.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"
#include "support/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Expected refusal text for a blank export directory, compared whole, so any change of wording or
// accent in the run's message fails the blank-directory test.
const QString kSemDiretorio =
    "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos "
    "Parâmetros Venda aba \"Roteirização\". Por favor verifique.";

// Pads with blanks on the right to n characters. It never cuts: a text longer than n keeps its
// length and would shift every expected column after it.
QString pad(const QString& t, int n) {
    return t.leftJustified(n, u' ');
}

// Suite for layouts 1 (generic router), 2 (Visilog) and 5 (Roadnet). Orders 1001 to 1003 belong to
// client 10 and 1004 to client 20, so a test picks which clients a run meets by the orders it
// marks.
class ExportacaoRoteirizadoresTest : public ExportacaoFixture {
  protected:
    void SetUp() override {
        ExportacaoFixture::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        // These values show how each layout reshapes a field: the CEP loses its hyphen, the
        // coordinates get a decimal comma, and street and number are joined.
        db::execute("UPDATE KORVA_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '12', "
                    "BAIRRO = 'CENTRO', CIDADE = 'CAMPINAS', CEP = '13010-000', SITUACAO = 'A', "
                    "LATITUDE = '-23.5505', LONGITUDE = '-46.6333' WHERE CODIGO_CLIENTE = 10");
        // Gives product 2 the class that Roadnet totals in a weight column of its own; the other
        // products show 0,000 there.
        db::execute("UPDATE KORVA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' "
                    "WHERE CODIGO_PRODUTO = 2");
        cliente(20, {{"RAZAO_SOCIAL", "CLIENTE VINTE"}});
        // 1001: 4 caixas (10 kg) and 1000 queijos of 1.2 kg classified "CCO".
        pedido(1001, {{"NUMERO_PEDIDO", 1}});
        // Caixa weighs 2.5 kg a unit, so 4 units make 10 kg; with 1000 x 1.2 kg of queijo the
        // order weighs 1210 kg and counts 1004 units.
        item(1001, {{"QUANTIDADE", 4}});
        item(1001, {{"CODIGO_PRODUTO", 2}, {"QUANTIDADE", 1000}});
        pedido(1002, {{"NUMERO_PEDIDO", 2}});
        // An item without values is one unit of product 1, which is why order 1002 weighs 2,500
        // and has quantity 1,00 in the files.
        item(1002);
        pedido(1003, {{"NUMERO_PEDIDO", 3}});
        item(1003);
        pedido(1004, {{"NUMERO_PEDIDO", 4}, {"CODIGO_CLIENTE", 20}});
        item(1004);
    }

    static QString base(const QString& arquivo) { return QFileInfo(arquivo).fileName(); }

    // ID_Entrada and code of every client row of a client workbook.
    static QStringList clientesDaPlanilha(const QString& arquivo) {
        const exceltest::ReadWorkbook book = exceltest::readWorkbook(arquivo);
        QStringList linhas;
        // Row 0 is skipped: it holds no client, so the data starts at row 1.
        for (int r = 1; r < book.rows(); ++r)
            linhas << book.text(r, 0) + " " + book.text(r, 1);
        return linhas;
    }

    // "client situation file" of each client record.
    static QStringList registrosClientes() {
        QStringList r;
        // The ordering matters, since the tests compare the rows by position.
        db::Query q("SELECT CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO "
                    "FROM KORVA_VEN.CLIENTE_INTEGRACAO ORDER BY CODIGO_CLIENTE");
        q.exec();
        while (q.next())
            r << QString("%1 %2 %3")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return r;
    }

    // Removes the files but keeps the directory and the integration records, so the next run finds
    // no earlier file yet still knows which clients were already sent.
    void esvaziarDiretorio() {
        for (const QString& f : QDir(diretorio).entryList(QDir::Files))
            QFile::remove(diretorio + "/" + f);
    }
};

TEST_P(ExportacaoRoteirizadoresTest, RoadnetWritesClientOrderAndItemFilesWithARunningCounter) {
    layout(5);
    const auto r = pendentes({1001, 1002});
    EXPECT_TRUE(r.concluida);
    EXPECT_THAT(r.arquivos, ElementsAre(nome("REMESSA_CLIENTE"), nome("Pedido"), nome("Produto")));
    // A Roadnet run gives two messages, the singular one first and then the plural one, although
    // it writes three files.
    EXPECT_EQ(pessoa.texts("information"),
              QStringList({"Arquivo gerado com sucesso!", "Arquivos gerados com sucesso!"}));
    // Street and number are joined with no separator ("RUA A" and "12" give "RUA A12"), and each
    // coordinate takes 11 characters: eight of text and three blanks.
    EXPECT_THAT(linhas(nome("REMESSA_CLIENTE")),
                ElementsAre("10" + pad("10", 15) + pad("CLIENTE 10", 30) + pad("RUA A12", 50) +
                            pad("CAMPINAS", 30) + pad("CENTRO", 30) + pad("SP", 20) +
                            pad("13010000", 10) + QString(5, u' ') + "0" + "-23,5505   " +
                            "-46,6333   " + "00000000" + QString(14, u' ')));
    // Order 1001 has total weight 10 + 1200 = 1210,000, classified weight 1.200,000 and quantity 4
    // + 1000 = 1004,00. Only the classified weight carries a thousands point.
    EXPECT_THAT(linhas(nome("Pedido")), ElementsAre("1001;10;1;REP LTDA;1210,000;1.200,000;1004,00",
                                                    "1002;10;1;REP LTDA;2,500;0,000;1,00"));
    // The last field numbers the items through the whole file, not per order: 1 and 2 for order
    // 1001, then 3 for order 1002.
    EXPECT_THAT(linhas(nome("Produto")),
                ElementsAre("1001;1;10,000;0,000;4,00;1", "1001;2;1200,000;1.200,000;1000,00;2",
                            "1002;1;2,500;0,000;1,00;3"));
    // The records name the order file by its full path.
    EXPECT_THAT(registros(), ElementsAre("1001 1 L E " + base(nome("Pedido")),
                                         "1002 2 L E " + base(nome("Pedido"))));
    // The checks on registros() expect bare file names, so the column is read directly here to
    // prove that the directory is stored too.
    EXPECT_EQ(db::scalar("SELECT MAX(NOME_ARQUIVO) FROM KORVA_VEN.PEDIDO_INTEGRACAO").toString(),
              nome("Pedido"));
}

TEST_P(ExportacaoRoteirizadoresTest, RoadnetNamesEachFileOnItsOwnAndReSendsRoadnetFiles) {
    layout(5);
    pendentes({1001, 1002});
    // Frees one of the three names. The next run must then write Produto without a suffix beside
    // Pedido_1 and REMESSA_CLIENTE_1, which shows that the files do not share one suffix.
    QFile::remove(nome("Produto"));
    // The sent list re-sends the Roadnet files, the item counter starting again at 1.
    const auto r = enviados({1002});
    EXPECT_TRUE(r.concluida);
    EXPECT_THAT(r.arquivos,
                ElementsAre(nome("REMESSA_CLIENTE", "_1"), nome("Pedido", "_1"), nome("Produto")));
    EXPECT_THAT(linhas(nome("Pedido", "_1")), ElementsAre("1002;10;1;REP LTDA;2,500;0,000;1,00"));
    EXPECT_THAT(linhas(nome("Produto")), ElementsAre("1002;1;2,500;0,000;1,00;1"));
    // REMESSA_PEDIDO is the order file name of the Pathfind layout; a Roadnet re-send must not
    // fall into that branch.
    EXPECT_FALSE(QFile::exists(nome("REMESSA_PEDIDO")));
    // Only the record of the re-sent order moves to the new file. It keeps its identifier 2, and
    // order 1001 still points to the first file.
    EXPECT_THAT(registros(), ElementsAre("1001 1 L E " + base(nome("Pedido")),
                                         "1002 2 L E " + base(nome("Pedido", "_1"))));
}

// The product file: one ";" line per product of the query. Mode 0 gives the query the company;
// mode 1 (the initial load) opens it as it stands.
TEST_P(ExportacaoRoteirizadoresTest, RoadnetProductFileHasALinePerProductInBothModes) {
    db::Dataset todos;
    todos.setSql("SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO ORDER BY 1");
    // In mode 1 the query has no company parameter to fill, so all three products are written
    // although company 1 is passed.
    const auto r = exportacao::gerarRemessaProdutosRoadnet(diretorio, 1, 1, {}, {}, todos);
    EXPECT_TRUE(r.gerado);
    EXPECT_EQ(r.arquivo, nome("REMESSA_PRODUTO"));
    EXPECT_THAT(linhas(r.arquivo), ElementsAre("1;CAIXA;", "2;QUEIJO;", "3;CARNE;"));
    EXPECT_EQ(pessoa.texts("information"), QStringList{"Arquivo gerado com sucesso!"});

    db::Dataset daEmpresa;
    // The company parameter is used as a limit on the product code, so its value shows in the
    // result: company 2 must give products 1 and 2 and leave out 3.
    daEmpresa.setSql("SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO "
                     "WHERE CODIGO_PRODUTO <= :CODIGO_EMPRESA ORDER BY 1");
    const auto segundo =
        exportacao::gerarRemessaProdutosRoadnet(diretorio, 2, 0, {}, {}, daEmpresa);
    // The file of the first call is still in the directory, so the second one takes the suffix _1.
    EXPECT_EQ(segundo.arquivo, nome("REMESSA_PRODUTO", "_1"));
    EXPECT_THAT(linhas(segundo.arquivo), ElementsAre("1;CAIXA;", "2;QUEIJO;"));
}

TEST_P(ExportacaoRoteirizadoresTest, GenericRouterWritesTheFixedWidthClientAndOrderFiles) {
    layout(1);
    const auto r = pendentes({1001, 1002});
    EXPECT_TRUE(r.concluida);
    ASSERT_EQ(r.arquivos.size(), 2);
    // These names carry date and time down to the second, so the test checks their shape and works
    // with the paths the run returns.
    const QRegularExpression carimbo("^(CLI|PED)[0-9]{8}_[0-9]{6}\\.txt$");
    EXPECT_TRUE(carimbo.match(base(r.arquivos[0])).hasMatch()) << r.arquivos[0].toStdString();
    EXPECT_TRUE(base(r.arquivos[0]).startsWith("CLI"));
    EXPECT_TRUE(base(r.arquivos[1]).startsWith("PED"));
    EXPECT_EQ(QFileInfo(r.arquivos[1]).absolutePath(), diretorio);
    // Codes, CEP and phones are aligned right: 13 blanks and "10" fill 15 columns, and 10 blanks
    // and the phone fill 20. Unlike Roadnet, the address has a comma before the number and the
    // state is written by name.
    EXPECT_THAT(linhas(r.arquivos[0]),
                ElementsAre(QString(13, u' ') + "10" + pad("CLIENTE 10", 60) +
                            pad("RUA A, 12", 50) + pad("CAMPINAS", 30) + pad("SAO PAULO", 20) +
                            "  13010000" + QString(10, u' ') + "1932321000" + QString(10, u' ') +
                            "1932321000"));
    // Client and order codes take 15 columns each. Weight and quantity take 16, zero-filled with
    // six decimals: 1210 becomes 000001210,000000.
    EXPECT_THAT(linhas(r.arquivos[1]),
                ElementsAre(QString(13, u' ') + "10" + QString(11, u' ') + "1001" + " " +
                                "000001210,000000" + "000001004,000000",
                            QString(13, u' ') + "10" + QString(11, u' ') + "1002" + " " +
                                "000000002,500000" + "000000001,000000"));
    EXPECT_EQ(pessoa.texts("information"), QStringList{"Arquivo gerado com sucesso!"});
    EXPECT_THAT(registros(), ElementsAre("1001 1 L E " + base(r.arquivos[1]),
                                         "1002 2 L E " + base(r.arquivos[1])));
    // This layout keeps no client records, so the client file goes out whatever was sent before.
    EXPECT_EQ(count("KORVA_VEN.CLIENTE_INTEGRACAO"), 0);
}

// A client goes once as "I"; again, as "A", only while its record holds "P" or when one of its
// orders is re-sent; a client whose record holds "E" is left out and its record untouched.
TEST_P(ExportacaoRoteirizadoresTest, VisilogSendsANewClientOnceThenOnlyChangesAndReSends) {
    layout(2);
    auto r = pendentes({1001});
    EXPECT_TRUE(r.concluida);
    ASSERT_EQ(r.arquivos.size(), 2);
    const QString primeira = base(r.arquivos[0]);
    EXPECT_TRUE(primeira.startsWith("CLI") && primeira.endsWith(".xls"));
    EXPECT_THAT(clientesDaPlanilha(r.arquivos[0]), ElementsAre("I 10"));
    const exceltest::ReadWorkbook pedidos = exceltest::readWorkbook(r.arquivos[1]);
    EXPECT_EQ(pedidos.sheetName(), "Pedidos_xls");
    EXPECT_EQ(pedidos.text(1, 0), "1001");
    EXPECT_EQ(pedidos.date(1, 4), "2024-03-10 10:00:00");
    // Total weight of order 1001: 4 x 2.5 + 1000 x 1.2 = 1210.
    EXPECT_DOUBLE_EQ(pedidos.number(1, 5), 1210);
    // The client record stores the bare file name, while a Roadnet order record stores the full
    // path.
    EXPECT_THAT(registrosClientes(), ElementsAre("10 E " + primeira));
    EXPECT_THAT(registros(), ElementsAre("1001 1 L E " + base(r.arquivos[1])));
    esvaziarDiretorio();

    // Order 1002 is of client 10 too, whose record now holds "E". With no client left to send, the
    // run writes no client workbook and returns the order workbook alone.
    r = pendentes({1002});
    ASSERT_EQ(r.arquivos.size(), 1);
    EXPECT_TRUE(base(r.arquivos[0]).startsWith("PED"));
    EXPECT_THAT(registrosClientes(), ElementsAre("10 E " + primeira));
    esvaziarDiretorio();

    // Marks client 10 as changed since it was sent, which makes the next run send it again as "A".
    db::execute("UPDATE KORVA_VEN.CLIENTE_INTEGRACAO SET SITUACAO_INTEGRACAO = 'P'");
    r = pendentes({1003, 1004});
    ASSERT_EQ(r.arquivos.size(), 2);
    // Client 10 has a record and goes as "A"; client 20 has none and goes as "I". The order of the
    // rows is left open.
    EXPECT_THAT(clientesDaPlanilha(r.arquivos[0]), UnorderedElementsAre("A 10", "I 20"));
    EXPECT_THAT(registrosClientes(),
                ElementsAre("10 E " + base(r.arquivos[0]), "20 E " + base(r.arquivos[0])));
    esvaziarDiretorio();

    // Client 10 holds "E" again here, so only the re-send of its order puts it back in the
    // workbook.
    r = enviados({1001});
    ASSERT_EQ(r.arquivos.size(), 2);
    EXPECT_THAT(clientesDaPlanilha(r.arquivos[0]), ElementsAre("A 10"));
    // Still one record per client after four runs: a client sent again has its record updated, not
    // a second one added.
    EXPECT_EQ(count("KORVA_VEN.CLIENTE_INTEGRACAO"), 2);
}

// Workbooks and text files of the same names (another run's) are kept: the run writes its own
// under the next free names and records those.
TEST_P(ExportacaoRoteirizadoresTest, FilesOfTheSameNameAreKeptAndTheRunTakesTheNextNames) {
    for (const int l : {1, 2}) {
        SCOPED_TRACE(l);
        layout(l);
        // The run creates the export directory itself when needed, but here files must be in it
        // before the run starts.
        QDir().mkpath(diretorio);
        const QDateTime agora = shell::DataServidor();
        QStringList anteriores;
        // The second in which the run will stamp its names is not known beforehand, so both file
        // types are occupied for the current second and the ten after it: 22 files per layout. The
        // run has to take its names within that span.
        for (int s = 0; s <= 10; ++s)
            for (const int tipo : {l == 1 ? 0 : 2, l == 1 ? 1 : 3}) {
                anteriores << diretorio + "/" +
                                  exportacao::nomeArquivoRoteirizador(tipo, agora.addSecs(s));
                QFile f(anteriores.last());
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("anterior");
            }
        // Makes order 1001 pending and its client new again for the second layout.
        db::execute("DELETE FROM KORVA_VEN.PEDIDO_INTEGRACAO");
        db::execute("DELETE FROM KORVA_VEN.CLIENTE_INTEGRACAO");
        const auto r = pendentes({1001});
        EXPECT_TRUE(r.concluida);
        // The run must not ask whether to replace an existing file; it moves on to a free name by
        // itself.
        EXPECT_TRUE(pessoa.texts("confirm").filter("existe").isEmpty());
        for (const QString& anterior : anteriores) {
            QFile f(anterior);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "anterior") << anterior.toStdString();
        }
        ASSERT_FALSE(r.arquivos.isEmpty());
        EXPECT_TRUE(base(r.arquivos.last()).contains("_1.")) << r.arquivos.last().toStdString();
        ASSERT_EQ(registros().size(), 1);
        EXPECT_TRUE(registros()[0].endsWith(" " + base(r.arquivos.last())));
    }
}

TEST_P(ExportacaoRoteirizadoresTest, ABlankDirectoryOrOneThatIsAFileWritesNoRecord) {
    for (const int l : {1, 2, 5}) {
        layout(l);
        // Drops the messages of the previous layout, since the error list is compared as a whole.
        pessoa.messages.clear();
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = ' '");
        EXPECT_FALSE(pendentes({1001}).concluida) << l;
        EXPECT_EQ(pessoa.texts("error"), QStringList{kSemDiretorio}) << l;
    }
    // A regular file stands where the directory should be, so nothing can be created below it.
    const QString ocupado = pasta.path() + "/ocupado";
    QFile f(ocupado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                {{"d", ocupado}});
    layout(1);
    try {
        pendentes({1001});
        ADD_FAILURE() << "the generic file was written under a file";
    } catch (const shell::Erro& e) {
        // The client file is the first one opened. Its name holds the time of the run, so only the
        // start and the end of the message are compared.
        EXPECT_TRUE(e.text().startsWith("Não foi possível criar o arquivo " + ocupado + "/CLI"))
            << e.text().toStdString();
        EXPECT_TRUE(e.text().endsWith(": Não é um diretório (Not a directory)"))
            << e.text().toStdString();
    }
    // Covers all four attempts above, the three blank directories and the occupied path.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_EQ(count("KORVA_VEN.CLIENTE_INTEGRACAO"), 0);
    EXPECT_FALSE(QDir(diretorio).exists());
}

TEST_P(ExportacaoRoteirizadoresTest, AMissingSequenceIsNamedAndWritesNoRecord) {
    layout(1);
    // SQLite has no sequences of its own; there they are rows of a table, so removing the row
    // stands for dropping the sequence.
    if (connection().dialect().name() == "sqlite")
        db::execute("DELETE FROM KORVA.SEQUENCIAS WHERE NOME = 'KORVA_VEN.SQ_PEDIDO_INTEGRACAO'");
    else
        db::executeDirect("DROP SEQUENCE KORVA_VEN.SQ_PEDIDO_INTEGRACAO");
    try {
        pendentes({1001, 1002});
        ADD_FAILURE() << "records written without their sequence";
    } catch (const shell::Erro& e) {
        EXPECT_EQ(e.text(), "Sequence KORVA_VEN.SQ_PEDIDO_INTEGRACAO não existe!");
    }
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    // The counter still goes up once although no record was written: the failure comes when the
    // orders are recorded, not while the files are written.
    EXPECT_EQ(atualizacoes, 1);
}

} // namespace

KORVA_BOTH_BACKENDS(ExportacaoRoteirizadoresTest);
