/*
 * Runs the Pathfind import end to end: text lines become a file, processaRetorno reads it through
 * a FormatoPathfind, and the checks look at the tables, the messages shown and the returned
 * result. The result tells three outcomes apart: a positive record id when the import is stored, 0
 * when the data has inconsistencies, -1 when the run fails. Tests of refused input take a
 * fotografia after their own setup and compare it after the run, so setup rows belong to the
 * expected state. The parameterised tests are registered through KORVA_BOTH_BACKENDS; the closing
 * plain TEST needs no database and checks the read limit of lerArquivoInteiro alone.
 */
#include "ImportFixture.h"
#include "db/Query.h"
#include "import/FormatoPathfind.h"
#include "import/ImportacaoArquivo.h"
#include "import/LinhasTexto.h"
#include "shell/Erro.h"
#include "text/Formato.h"

#include <QFile>
#include <sys/stat.h>

using importacao::FormatoPathfind;
using importacao::processaRetorno;

class PathfindImportTest : public ImportFixture {
  protected:
    // Writes the lines to a file and imports it for company 1. The tests that post a toll pass 3
    // as tipoPedagio, the key of the expense type that pedagioLancavel inserts; the default 0
    // matches no type inserted here.
    importacao::ResultadoImportacao importar(const QStringList& linhas, bool monitoramento = false,
                                             const QVariant& tipoPedagio = 0) {
        const FormatoPathfind formato(monitoramento);
        return processaRetorno(formato, arquivo(linhas), 1, tipoPedagio);
    }
    void pedagioLancavel();
};
KORVA_BOTH_BACKENDS(PathfindImportTest);

// The vehicle's owner, the toll's expense type and the company's supplier entry: what posting a
// toll as a travel expense needs.
void PathfindImportTest::pedagioLancavel() {
    insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 5}, {"CNPJ_CPF", "1"}});
    // Without a WHERE clause this gives owner 5 to every vehicle already inserted, so vehicles
    // added later in a test would have no owner.
    db::execute("UPDATE KORVA_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5");
    insert("KORVA_FRO.TIPO_DESPESA",
           {{"SEQUENCIAL_TIPO_DESPESA", 3}, {"ID_GRUPO_DESPESA", 8}, {"NECESSITA_APROVACAO", 1}});
    // The supplier is found through matching tax numbers: company 1 gets '111', entity 40 carries
    // '111', and supplier 90 points to entity 40. Changing one of the two numbers breaks the chain
    // and the 90 expected in the posted expense.
    db::execute("UPDATE KORVA_FIS.EMPRESA SET CGC = '111' WHERE CODIGO_EMPRESA = 1");
    insert("KORVA_VEN.ENTIDADE", {{"ID_ENTIDADE", 40}, {"CPF_CNPJ", "111"}});
    insert("KORVA_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 90}, {"ID_ENTIDADE", 40}});
    parametros({{"ID_CATEGORIA_VIAGEM", 6}});
}

TEST_P(PathfindImportTest, RouteBecomesManifestWithDrawingOrdersAndStoredFile) {
    // The loading orders run against the line order (1001 comes first with 2, 1002 second with 1),
    // so a result taken from the position in the file would be noticed. The header's 123.5 and
    // 45.70 come back as the manifest's distance and toll.
    const QStringList linhas{cabecalhoPathfind("ABC 1234", 2, "123.5", "45.70"),
                             pedidoPathfind("ABC 1234", 2, 50, 1001),
                             pedidoPathfind("ABC 1234", 1, 50, 1002), "POLY´abc\\def"};
    const auto r = importar(linhas);

    // An ASSERT, because the queries below make sense only for a stored import; on failure it
    // prints the messages that explain the refusal.
    ASSERT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
    EXPECT_EQ(interacao.texts(), QStringList{"Arquivo importado com sucesso!"});
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
    const qint64 romaneio =
        valor("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO").toLongLong();
    EXPECT_EQ(valor("SELECT KM_FINAL FROM KORVA_VEN.ROMANEIO").toDouble(), 123.5);
    EXPECT_EQ(valor("SELECT VALOR_PEDAGIO FROM KORVA_VEN.ROMANEIO").toDouble(), 45.7);
    EXPECT_EQ(valor("SELECT CODIGO_VEICULO FROM KORVA_VEN.ROMANEIO").toInt(), 10);
    // One comparison covers four columns. On PostgreSQL a null in one of them makes the whole
    // concatenation null, so there the check also shows that each column was filled.
    EXPECT_EQ(valor("SELECT TIPO_TRANSPORTE || FRETE || LOCAL_EXPEDICAO || "
                    "CODIGO_MODALIDADE_FRETE FROM KORVA_VEN.ROMANEIO")
                  .toString(),
              "PREL1");
    // The text after the "´" of the POLY line is kept as it came, with its single backslash
    // (doubled here only by C++ escaping).
    EXPECT_EQ(valor("SELECT POLYLINE_ROTEIRIZADOR FROM KORVA_VEN.ROMANEIO").toString(), "abc\\def");
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO = " + QString::number(romaneio)), 2);
    // The return record keeps the plate as the file wrote it, with the blank, although the
    // manifest was tied to the registered vehicle 10.
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
                    "PLACA = 'ABC 1234' AND SEQUENCIAL_PEDIDO = 1001 AND ORDEM_CARREGAMENTO = 2"),
              1);
    // The host renumbered the manifest's orders from the returned loading orders.
    EXPECT_EQ(valor("SELECT ORDEM_CARREGAMENTO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                    "1002")
                  .toInt(),
              1);
    // The two columns are joined: the file name without its directory, followed by the status F.
    EXPECT_EQ(
        valor("SELECT NOME_ARQUIVO || SITUACAO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toString(),
        "retorno.txtF");
    // The stored file must equal the original byte for byte, with its CRLF line ends and in
    // Latin-1, where "´" is a single byte; storing re-encoded text would fail here.
    EXPECT_EQ(valor("SELECT ARQUIVO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toByteArray(),
              (linhas.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 2"), 1);
    // The file writes its decimals with a point, but the session's comma must be in force again
    // when the run is over.
    EXPECT_EQ(shell::regionalSettings().decimalSeparator, QChar(u','));
}

TEST_P(PathfindImportTest, AnyInconsistencyUndoesTheWholeRun) {
    // Each order prepared here fails a different check: 1004 by its status R, 1005 by already
    // belonging to manifest 77. Order 2001 in the file is not created, so it fails as foreign to
    // the company.
    pedido(1004, 1, {{"SITUACAO", "R"}});
    insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 77}, {"CODIGO_EMPRESA", 1}});
    pedido(1005, 1, {{"SEQUENCIAL_ROMANEIO", 77}});
    // A stored record of an order that fails again is deleted by the check, and comes back.
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
           {{"ID_INCONSISTENCIA", 900}, {"SEQUENCIAL_PEDIDO", 1004}, {"CODIGO_EMPRESA", 1}});
    const auto antes = fotografia();

    // Order 1001 is valid on its own and is undone all the same, because the other orders of the
    // run fail.
    const auto r = importar(
        {cabecalhoPathfind("ABC-1234", 3, "10", "0"), pedidoPathfind("ABC-1234", 1, 50, 1001),
         pedidoPathfind("ABC-1234", 2, 50, 2001), pedidoPathfind("ABC-1234", 3, 50, 1004),
         pedidoPathfind("ABC-1234", 4, 50, 1005), cabecalhoPathfind("ZZZ9999", 1, "10", "0"),
         pedidoPathfind("ZZZ9999", 1, 50, 1002)});

    EXPECT_EQ(r.resultado, 0);
    EXPECT_EQ(fotografia(), antes);
    QStringList lista;
    for (const auto& i : r.inconsistencias)
        lista << QString::number(i.pedido) + " " + i.placa + " " + i.descricao;
    // The list follows the file. A vehicle problem concerns the route, so it carries order 0, and
    // order 1002 of that route adds no entry of its own.
    EXPECT_EQ(lista, (QStringList{"2001 ABC-1234 O pedido não é da empresa selecionada.",
                                  "1004 ABC-1234 O pedido está cancelado ou reprovado.",
                                  "1005 ABC-1234 O pedido já está vinculado ao romaneio 77.",
                                  "0 ZZZ9999 Veículo não cadastrado."}));
    EXPECT_EQ(interacao.texts("error"),
              QStringList{"Os pedidos listados não foram importados, existe(m) "
                          "inconsistência(s) nos dados! Favor verique."});
}

// Malformed files: a clear message naming the line where it can, nothing written.
TEST_P(PathfindImportTest, MalformedFilesChangeNothing) {
    const QString h = cabecalhoPathfind("ABC-1234", 1, "10", "0");
    const QString p = pedidoPathfind("ABC-1234", 1, 50, 1001);
    struct Caso {
        const char* nome;
        // Raw bytes instead of a list of lines, so that a case controls its line ends, encoding
        // and embedded NUL.
        QByteArray conteudo;
        // A fragment that the last error message must contain, not the whole text.
        QString esperado;
    };
    // The first two cases miss the 90-character header by one on either side; the trailing blank
    // of "91" is not trimmed away. An empty file is reported as a header of the wrong size. In
    // "letras" the changed characters start at index 56 but the message names column 44, that is,
    // the field and not the bad character. The comma case replaces eight characters by eight, so
    // the header keeps its length and only the number is wrong. The NUL case passes the length 7,
    // since a plain C string would end at the NUL.
    const QList<Caso> casos{
        {"89", (h.left(89) + "\r\n" + p).toLatin1(), "tamanho diferente de 90"},
        {"91", (h + " \r\n" + p).toLatin1(), "tamanho diferente de 90"},
        {"sem HEADER", ("HEADEX" + h.mid(6) + "\r\n" + p).toLatin1(), "não inicia como HEADER"},
        {"vazio", QByteArray(), "tamanho diferente de 90"},
        {"letras", (h + "\r\n" + QString(p).replace(56, 2, "x1")).toLatin1(), "linha 2, coluna 44"},
        {"vírgula", (QString(h).replace(76, 8, "   12,50") + "\r\n" + p).toLatin1(),
         "linha 1, coluna 76"},
        {"linha em branco", (h + "\r\n\r\n" + p).toLatin1(), "linha 2"},
        {"linha cortada", (h + "\r\n" + p.left(40)).toLatin1(), "linha 2, coluna 44"},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + h.toUtf8(), "linha 1"},
        {"NUL", (h + "\r\n").toLatin1() + QByteArray("ABC\0DEF", 7), "linha 2"},
    };
    // One snapshot serves all cases, since each must leave the database as it was; a row left by
    // one case would also fail the cases after it.
    const auto antes = fotografia();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Messages accumulate in the fixture, so without this a case could pass on the error of
        // the case before.
        interacao.messages.clear();
        const FormatoPathfind formato;
        const auto r = processaRetorno(formato, arquivo(caso.conteudo), 1, 0);
        EXPECT_EQ(r.resultado, -1);
        // Guards the calls to last() below, which must not be made on an empty list.
        ASSERT_FALSE(interacao.texts("error").isEmpty());
        EXPECT_TRUE(interacao.texts("error").last().startsWith(
            "Não foi possível importar o arquivo. Ocorreu o seguinte erro: "));
        EXPECT_TRUE(interacao.texts("error").last().contains(caso.esperado))
            << interacao.texts("error").last().toStdString();
        EXPECT_EQ(fotografia(), antes);
        EXPECT_EQ(shell::regionalSettings().decimalSeparator, QChar(u','));
    }
}

// A header of 91 characters gives two messages: first an "information" from the header check, then
// the general error. That is why the malformed cases above filter by "error".
TEST_P(PathfindImportTest, HeaderChecksShowTheirOwnMessageFirst) {
    importar({cabecalhoPathfind("ABC-1234", 1, "10", "0") + "x"});
    ASSERT_EQ(interacao.messages.size(), 2);
    EXPECT_EQ(interacao.messages[0].kind, "information");
    EXPECT_EQ(interacao.messages[0].text,
              "Não foi possível importar o arquivo!\rO arquivo selecionado não é válido. "
              "Cabeçalho com tamanho diferente de 90");
}

TEST_P(PathfindImportTest, MissingFileFailsThroughTheGeneralPath) {
    const FormatoPathfind formato;
    EXPECT_EQ(processaRetorno(formato, pasta.filePath("nao-existe.txt"), 1, 0).resultado, -1);
    // value(0) yields an empty string when no error was shown, so the check fails normally instead
    // of reading outside the list.
    EXPECT_TRUE(interacao.texts("error").value(0).contains("nao-existe.txt"));
}

TEST_P(PathfindImportTest, AFileThatCannotBeOpenedIsToldTheSystemsReasonInTheInterfaceLanguage) {
    const QString arquivoComum = arquivo(QByteArray("x"), "comum.txt");
    // The second path goes through a regular file as if it were a directory, which makes the
    // system give a different reason. Each expected text has the translated reason first and the
    // system's English wording in parentheses.
    const std::pair<QString, QString> casos[] = {
        {pasta.filePath("nao-existe.txt"),
         "Arquivo ou diretório inexistente (No such file or directory)"},
        {arquivoComum + "/dentro.txt", "Não é um diretório (Not a directory)"},
    };
    const auto antes = fotografia();
    const FormatoPathfind formato;
    for (const auto& [caminho, motivo] : casos) {
        interacao.messages.clear();
        EXPECT_EQ(processaRetorno(formato, caminho, 1, 0).resultado, -1);
        // endsWith pins the reason as the end of the message, so nothing may be added after it.
        EXPECT_TRUE(interacao.texts("error").value(0).endsWith("Não foi possível abrir o arquivo " +
                                                               caminho + ": " + motivo))
            << interacao.texts("error").value(0).toStdString();
    }
    EXPECT_EQ(fotografia(), antes);
}

// A pipe would wait for a writer and a device never ends: only regular files are read.
TEST_P(PathfindImportTest, OnlyRegularFilesAreRead) {
    const QString fifo = pasta.filePath("retorno.fifo");
    // Nobody opens the pipe for writing, so a blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto antes = fotografia();
    // /dev/null would read as an empty file at once. It must still be refused for its kind, not
    // with the header size message that an empty regular file gets.
    for (const QString& caminho : {fifo, QString("/dev/null")}) {
        SCOPED_TRACE(caminho.toStdString());
        interacao.messages.clear();
        const FormatoPathfind formato;
        EXPECT_EQ(processaRetorno(formato, caminho, 1, 0).resultado, -1);
        EXPECT_EQ(interacao.texts("error"),
                  QStringList{"Não foi possível importar o arquivo. Ocorreu o seguinte erro: Não "
                              "foi possível abrir o arquivo " +
                              caminho + ": não é um arquivo comum."});
        EXPECT_EQ(fotografia(), antes);
    }
}

// After the commit the import is done: a renumbering that fails is a warning, not a failure.
TEST_P(PathfindImportTest, RenumberingFailureAfterTheCommitIsAWarning) {
    // Only an update of ORDEM_CARREGAMENTO is refused, so the manifest, the link of the order and
    // the return record can still be written; the failure hits the renumbering alone.
    recusar("KORVA_VEN.PEDIDO", "UPDATE OF ORDEM_CARREGAMENTO", "renumeracao recusada");
    // Must exist before the import starts, so that the Qt messages of the whole run are collected
    // for the last check.
    const MensagensQt mensagens;
    const auto r = importar(
        {cabecalhoPathfind("ABC-1234", 1, "8", "0"), pedidoPathfind("ABC-1234", 1, 50, 1001)});

    // The returned value is the id of the stored record, which tells the caller that the import
    // succeeded despite the warning.
    EXPECT_EQ(
        r.resultado,
        valor("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toLongLong());
    ASSERT_EQ(interacao.messages.size(), 2);
    EXPECT_EQ(interacao.messages[0].kind, "warning");
    EXPECT_TRUE(interacao.messages[0].text.startsWith(
        "A importação foi gravada, mas a ordem dos pedidos nos romaneios não foi ajustada: "));
    EXPECT_TRUE(interacao.messages[0].text.contains("renumeracao recusada"))
        << interacao.messages[0].text.toStdString();
    EXPECT_EQ(interacao.messages[1].text, "Arquivo importado com sucesso!");
    // This is the state a failed renumbering leaves behind: the order is tied to its manifest but
    // has no loading order.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 1001 AND SEQUENCIAL_ROMANEIO IS NOT "
                                        "NULL AND ORDEM_CARREGAMENTO IS NULL"),
              1);
    EXPECT_FALSE(valor("SELECT ARQUIVO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").isNull());
    EXPECT_FALSE(mensagens.textos().join('\n').contains("Unable to free statement"))
        << mensagens.textos().join('\n').toStdString();
}

// A database error rolls the run back before its prepared statements are freed: freed inside
// the aborted transaction, each would fail on PostgreSQL.
TEST_P(PathfindImportTest, DatabaseErrorRollsBackBeforeTheStatementsAreFreed) {
    // Refusing the insert of the order rows makes the run fail in the middle of its transaction,
    // while its statements are still prepared.
    recusar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "INSERT", "atribuicao recusada");
    const auto antes = fotografia();
    const MensagensQt mensagens;
    const auto r = importar(
        {cabecalhoPathfind("ABC-1234", 2, "8", "0"), pedidoPathfind("ABC-1234", 1, 50, 1001)});
    EXPECT_EQ(r.resultado, -1);
    EXPECT_TRUE(interacao.texts("error").value(0).contains("atribuicao recusada"));
    EXPECT_EQ(fotografia(), antes);
    EXPECT_FALSE(mensagens.textos().join('\n').contains("Unable to free statement"))
        << mensagens.textos().join('\n').toStdString();
}

TEST_P(PathfindImportTest, TollIsPostedAsTravelExpenseOfTheManifest) {
    pedagioLancavel();
    const auto r = importar(
        {cabecalhoPathfind("ABC-1234", 2, "80", "12.5"), pedidoPathfind("ABC-1234", 1, 50, 1001)},
        false, 3);

    ASSERT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
    // Vehicle 10, owner 5, travel category 6 and 2 deliveries. The 2 is the figure in the header;
    // the file has just one order line, so counting lines would give 1.
    EXPECT_EQ(valor("SELECT CODIGO_EQUIPAMENTO || '/' || CODIGO_PROPRIETARIO || '/' || "
                    "ID_CATEGORIA_VIAGEM || '/' || QUANTIDADE_ENTREGA FROM "
                    "KORVA_FRO.LANCAMENTO_DESPESA")
                  .toString(),
              "10/5/6/2");
    EXPECT_EQ(valor("SELECT KM_FINAL FROM KORVA_FRO.LANCAMENTO_DESPESA").toDouble(), 80.0);
    EXPECT_EQ(valor("SELECT VALOR_DESPESA FROM KORVA_FRO.ITEM_LANCAMENTO_DESPESA").toDouble(),
              12.5);
    // Type 3 and group 8 come from the TIPO_DESPESA row, and supplier 90 from the tax number chain
    // of pedagioLancavel. The final letters are the approval status and the origin, joined without
    // a separator.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_TIPO_DESPESA || '/' || ID_GRUPO_DESPESA || '/' || "
                    "CODIGO_FORNECEDOR || SITUACAO_APROVACAO || ORIGEM FROM "
                    "KORVA_FRO.ITEM_LANCAMENTO_DESPESA")
                  .toString(),
              "3/8/90PA");
}

// The undo of an import takes back every row the import wrote: its manifests (one left without
// orders among them), their toll postings, the record and its order rows; the orders are free.
TEST_P(PathfindImportTest, UndoTakesBackEveryRowTheImportWrote) {
    pedagioLancavel();
    // Counted after the toll setup and before the import, so the setup rows must survive the undo.
    QMap<QString, int> antes = rowsOfEveryTable();
    // The second header announces 0 orders and no order line follows it, yet it carries a distance
    // and a toll and so gets a manifest and a posting.
    const auto r = importar({cabecalhoPathfind("ABC-1234", 1, "80", "12.5"),
                             pedidoPathfind("ABC-1234", 1, 50, 1001),
                             cabecalhoPathfind("ABC-1234", 0, "20", "3")},
                            false, 3);
    ASSERT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
    // These checks show that there is something to take back; without them an import that wrote
    // too little would make the undo look complete.
    ASSERT_EQ(count("KORVA_VEN.ROMANEIO"), 2);
    ASSERT_EQ(count("KORVA_FRO.ITEM_LANCAMENTO_DESPESA"), 2);
    const qint64 id =
        valor("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toLongLong();
    // The call text comes from the connection's dialect, so the same test can call the program on
    // either backend.
    db::Query desfazer(connection().dialect().callProgram(
        "KORVA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS",
        {{"p_id_retorno_roteirizador", ":p_id_retorno_roteirizador"}}));
    desfazer.bind("p_id_retorno_roteirizador", id).exec();
    // The session's key list of the import's orders is scratch, not the import's data.
    QMap<QString, int> depois = rowsOfEveryTable();
    // take() returns the count and also removes the key, here the 2 scratch rows; the next line
    // removes the key from the other map, so both compare over the same tables.
    EXPECT_EQ(depois.take("KORVA.CLAUSULA_IN_DADOS"), 2);
    antes.remove("KORVA.CLAUSULA_IN_DADOS");
    EXPECT_EQ(depois, antes);
    // Equal row counts cannot show a changed column, so the release of the orders needs its own
    // check.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
}

TEST_P(PathfindImportTest, TollProblemsAreRouteInconsistencies) {
    // The owner exists, but the travel category and the company's supplier are left out on
    // purpose. Without the owner the run would end with -1, as in the test of the unregistered
    // vehicle.
    insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 5}});
    db::execute("UPDATE KORVA_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5");
    const auto antes = fotografia();
    const auto r = importar(
        {cabecalhoPathfind("ABC-1234", 1, "80", "12.5"), pedidoPathfind("ABC-1234", 1, 50, 1001)},
        false, 3);
    EXPECT_EQ(r.resultado, 0);
    QStringList descricoes;
    for (const auto& i : r.inconsistencias)
        descricoes << i.descricao;
    // Both problems of the one route are reported, so checking does not stop at the first.
    EXPECT_EQ(descricoes,
              (QStringList{"Não foi configurado a Categoria de Viagem no Parametros de Vendas.",
                           "Não Existe nenhuma Fornecedor vinculados a Empresa."}));
    EXPECT_EQ(fotografia(), antes);
}

// Without toll posting an unknown plate is an inconsistency with result 0. With toll type 3 the
// missing owner makes the whole run fail with -1 instead.
TEST_P(PathfindImportTest, TollOfUnregisteredVehicleFailsForWantOfOwner) {
    const auto antes = fotografia();
    const auto r = importar(
        {cabecalhoPathfind("XYZ9999", 1, "80", "12.5"), pedidoPathfind("XYZ9999", 1, 50, 1001)},
        false, 3);
    EXPECT_EQ(r.resultado, -1);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(PathfindImportTest, CoordinatesGoToTheDeliveryAddressOrElseTheClient) {
    parametros({{"ATUALIZAR_COORDENADAS_CLIENTE", 1}});
    insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 7}, {"CODIGO_CLIENTE", 50}});
    // Only order 1001 gets a delivery address. Order 1002 has none, so its coordinates fall back
    // to the client in the second import.
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 7 "
                "WHERE SEQUENCIAL_PEDIDO = 1001");
    ASSERT_GT(importar({cabecalhoPathfind("ABC-1234", 1, "8", "0"),
                        pedidoPathfind("ABC-1234", 1, 50, 1001, "-1.1", "-2.2")})
                  .resultado,
              0);
    EXPECT_EQ(valor("SELECT LATITUDE || LONGITUDE FROM KORVA_FIN.LOCAL_ENTREGA").toString(),
              "-1.1-2.2");
    // The client must stay untouched while a delivery address exists; it is checked before the
    // second import, which does write to the client.
    EXPECT_TRUE(valor("SELECT LATITUDE FROM KORVA_FIN.CLIENTE").isNull());
    ASSERT_GT(importar({cabecalhoPathfind("ABC-1234", 1, "8", "0"),
                        pedidoPathfind("ABC-1234", 1, 50, 1002, "-3.3", "-4.4")})
                  .resultado,
              0);
    EXPECT_EQ(valor("SELECT LATITUDE || LONGITUDE FROM KORVA_FIN.CLIENTE").toString(), "-3.3-4.4");
}

TEST_P(PathfindImportTest, PlateWithBlankMatchesHyphenButNotWithoutSeparator) {
    EXPECT_GT(importar({cabecalhoPathfind("ABC 1234", 1, "8", "0"),
                        pedidoPathfind("ABC 1234", 1, 50, 1001)})
                  .resultado,
              0);
    // Uses order 1002 because 1001 is tied to a manifest by now and could add a second
    // inconsistency to the single one expected.
    const auto r = importar(
        {cabecalhoPathfind("ABC1234", 1, "8", "0"), pedidoPathfind("ABC1234", 1, 50, 1002)});
    EXPECT_EQ(r.resultado, 0);
    ASSERT_EQ(r.inconsistencias.size(), 1);
    EXPECT_EQ(r.inconsistencias[0].descricao, "Veículo não cadastrado.");
}

TEST_P(PathfindImportTest, MonitoringLayoutKeepsTheRouteIdsOfTheTrip) {
    const QString h = cabecalhoPathfind("ABC-1234", 2, "8", "0");
    ASSERT_GT(importar({h, pedidoPathfindMonitoramento("ID-9", "ABC-1234", 1, 1001),
                        pedidoPathfindMonitoramento("ID-9", "ABC-1234", 2, 1002)},
                       true)
                  .resultado,
              0);
    // The three route fields are joined: ID-9 from the line, then R1, then POI-1002.
    EXPECT_EQ(valor("SELECT ROTA_MONITORAMENTO_ID || ROTA_MONITORAMENTO_CODIGO || "
                    "ROTA_MONITORAMENTO_POI FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1002")
                  .toString(),
              "ID-9R1POI-1002");

    // Orders 1001 and 1002 were used by the first import, so the failing one needs another free
    // order beside 1003.
    pedido(1006);
    const auto antes = fotografia();
    interacao.messages.clear();
    // The two orders of one route name different route ids, ID-7 and ID-8. This ends the run with
    // -1 and its own message instead of an entry in the list of inconsistencies.
    const auto r = importar({h, pedidoPathfindMonitoramento("ID-7", "ABC-1234", 1, 1003),
                             pedidoPathfindMonitoramento("ID-8", "ABC-1234", 2, 1006)},
                            true);
    EXPECT_EQ(r.resultado, -1);
    EXPECT_EQ(interacao.texts("error"),
              QStringList{"Atenção, todos os pedidos devem ter o mesmo idRoute."});
    EXPECT_EQ(fotografia(), antes);
}

// What is read is capped whatever size the file reports (files of /proc report none).
TEST(ArquivoDeRetorno, ReadingStopsAtTheLimit) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("retorno.txt");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(64, 'x'));
    arquivo.close();
    // The limit is inclusive: 64 bytes pass with a limit of 64, while the loop below lowers it to
    // 63 and expects a refusal.
    EXPECT_EQ(importacao::lerArquivoInteiro(caminho, 64).size(), 64);
    for (const QString& maior : {caminho, QString("/proc/self/status")}) {
        SCOPED_TRACE(maior.toStdString());
        try {
            importacao::lerArquivoInteiro(maior, 63);
            // Reached only if no exception came; without it the test would pass silently when the
            // limit is ignored.
            ADD_FAILURE() << "read beyond the limit";
        } catch (const shell::Erro& e) {
            EXPECT_EQ(e.text(),
                      "O arquivo " + maior + " tem mais de 63 bytes, o tamanho máximo aceito.");
        }
    }
}
