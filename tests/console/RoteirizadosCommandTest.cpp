#include "RoteirizadosFixture.h"

#include "db/Query.h"
#include "peers/FakeTiles.h"
#include "support/Roteirizacao.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/stat.h>

using ::testing::ElementsAre;

// roteirizacao roteirizados, run as a separate program on the test's database.
class RoteirizadosCommandTest : public RoteirizadosFixture {
  protected:
    // The connection and the company go in front, so the caller's list starts where further global
    // options may still stand: "--sim" is passed before the subcommand name, the subcommand's own
    // options after it.
    testsupport::SaidaRoteirizacao executar(const QStringList& argumentos) {
        return testsupport::executarRoteirizacao(QStringList{"--db", url(), "--empresa", "1"} +
                                                 argumentos);
    }
    // Target folder for the files a run writes; it is deleted together with the test object.
    QTemporaryDir pasta;
};
KORVA_BOTH_BACKENDS(RoteirizadosCommandTest);

// The period counts whole days: a record of 23:59 on the last day is listed.
TEST_P(RoteirizadosCommandTest, ListsTheRecordsOfThePeriodByDay) {
    // The four records sit on both sides of each limit: 1 ends one second before 10/03 and 4
    // starts at midnight of 13/03, so just 2 and 3 belong to the period.
    retorno(1, momento(9, 23, 59, 59));
    retorno(2, momento(10, 0));
    retorno(3, momento(12, 23, 59, 59), QVariant(), "C:\\RET\\R3.TXT");
    retorno(4, momento(13, 0));
    // A line break inside a field would split the record over two output lines; the expected row
    // shows it as a space, "linha 1 linha 2".
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR SET INCONSISTENCIAS = :i "
                "WHERE ID_RETORNO_ROTEIRIZADOR = 3",
                {{"i", "linha 1\nlinha 2"}});
    const auto r = executar({"roteirizados", "--de", "10/03/2024", "--ate", "12/03/2024"});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    EXPECT_THAT(
        r.linhas(),
        ElementsAre("ID_RETORNO_ROTEIRIZADOR\tDATA_IMPORTACAO\tSITUACAO\tNOME_ARQUIVO\t"
                    "INCONSISTENCIAS",
                    "2\t10/03/2024 00:00:00\tFinalizado\tROTAS.TXT\t",
                    "3\t12/03/2024 23:59:59\tFinalizado\tC:\\RET\\R3.TXT\tlinha 1 linha 2"));
}

// For scripts: every field of the list, with typed numbers; the stored answer in the code page
// of the planners' files.
TEST_P(RoteirizadosCommandTest, ListsTheRecordsAsJson) {
    // The literal is split after \xC7 because a hex escape takes in every hex digit that follows,
    // and the next letter, A, is one. The bytes C7 and 80 must come back as Ç and €, which Latin-1
    // could not give for 80.
    retorno(2, momento(10, 0),
            QByteArray("PRA\xC7"
                       "A \x80 5\r\n"));
    const auto r = executar(
        {"roteirizados", "--de", "10/03/2024", "--ate", "12/03/2024", "--formato", "json"});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(r.saida.toUtf8()).array();
    // Stops the test here on an empty or unparsable answer, before element 0 is read.
    ASSERT_EQ(linhas.size(), 1) << r.saida.toStdString();
    // Compares with a JSON number; the text "2" would not be equal.
    EXPECT_EQ(linhas[0].toObject()["ID_RETORNO_ROTEIRIZADOR"], QJsonValue(2));
    EXPECT_EQ(linhas[0].toObject()["NOME_ARQUIVO"], QJsonValue("ROTAS.TXT"));
    EXPECT_EQ(linhas[0].toObject()["ARQUIVO"], QJsonValue(QString::fromUtf8("PRAÇA € 5\r\n")));
}

TEST_P(RoteirizadosCommandTest, PrintsTheManifestsAndTheirOrders) {
    rotaDeDoisRomaneios();
    const auto r = executar({"roteirizados", "--detalhes", "1"});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // Orders are listed by number, not by loading order: order 1 comes first although its last
    // column says 2. Manifest 101 has no vehicle, and its three empty columns keep their tabs so
    // that the column positions hold.
    EXPECT_THAT(r.linhas(),
                ElementsAre("Retorno: 1",
                            "Romaneio 100\t11/03/2024\t07:30\tABC-1234\tACCELO\tFROTA PROPRIA",
                            "  Pedido 1\t10/03/2024\tCLIENTE 10\t10.50\t2",
                            "  Pedido 2\t10/03/2024\tCLIENTE 10\t20.00\t1",
                            "Romaneio 101\t11/03/2024\t07:30\t\t\t",
                            "  Pedido 3\t10/03/2024\tCLIENTE 11\t30.00\t1"));
    const auto outro = executar({"roteirizados", "--detalhes", "7"});
    EXPECT_EQ(outro.codigo, 1);
    EXPECT_THAT(outro.erro.toStdString(), ::testing::HasSubstr("Retorno 7 não encontrado"));
}

TEST_P(RoteirizadosCommandTest, WritesTheStoredFileByteForByte) {
    rotaDeDoisRomaneios();
    // No file argument, so record 2 is stored with a null file.
    retorno(2, momento(11));
    const QString saida = pasta.filePath("copia.bin");
    const auto r = executar({"roteirizados", "--arquivo", "1", "--saida", saida});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    QFile arquivo(saida);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), bytesDoArquivo());

    const QString nada = pasta.filePath("nada.bin");
    const auto semArquivo = executar({"roteirizados", "--arquivo", "2", "--saida", nada});
    EXPECT_EQ(semArquivo.codigo, 1);
    EXPECT_THAT(semArquivo.erro.toStdString(),
                ::testing::HasSubstr("O retorno 2 não tem arquivo armazenado."));
    // The refusal has to come before the target is created, otherwise an empty file would stay
    // behind.
    EXPECT_FALSE(QFile::exists(nada));

    // A pipe is no file to replace: refused at once, and still a pipe.
    const QString fifo = pasta.filePath("fifo.bin");
    // Nobody reads from this pipe, so a plain blocking open for writing would wait for ever; the
    // target's type must be checked before it is opened.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const char* opcao : {"--arquivo", "--mapa"}) {
        // The map accepts only .svg or .png names, so it gets a pipe of its own with that ending;
        // with "fifo.bin" the run could fail for its extension instead of its type.
        const QString destino = opcao == std::string("--mapa") ? fifo + ".svg" : fifo;
        if (destino != fifo) {
            ASSERT_EQ(mkfifo(QFile::encodeName(destino).constData(), 0600), 0);
        }
        const auto pipe = executar({"roteirizados", opcao, "1", "--saida", destino});
        EXPECT_EQ(pipe.codigo, 1) << opcao;
        EXPECT_THAT(pipe.erro.toStdString(), ::testing::HasSubstr("não é um arquivo comum"));
        struct stat estado {};
        ASSERT_EQ(stat(QFile::encodeName(destino).constData(), &estado), 0);
        // A run that wrote a new file and renamed it over the target would leave a regular file
        // here.
        EXPECT_TRUE(S_ISFIFO(estado.st_mode)) << opcao;
    }
}

// Exit 0 only when the record is gone; No and a refusal leave every row as it was.
TEST_P(RoteirizadosCommandTest, UndoesAskingAndReportsTheOutcome) {
    // The argument marks manifest 100 as shipped; 101 is not, so one shipped manifest is enough to
    // refuse the whole route.
    rotaDeDoisRomaneios(1);
    // Without "--sim" nothing confirms the question, and the run ends as a No.
    const auto nao = executar({"roteirizados", "--desfazer", "1"});
    EXPECT_EQ(nao.codigo, 1);
    const auto recusado = executar({"--sim", "roteirizados", "--desfazer", "1"});
    EXPECT_EQ(recusado.codigo, 1);
    EXPECT_THAT(recusado.linhas(),
                ElementsAre("A rota não pode ser desfeita, verifique o motivo no campo "
                            "inconsistências.",
                            "Rota não pode ser desfeita: romaneio já expedido (100)."));
    // Counted after both runs, so neither the No nor the refusal may have removed a manifest or
    // freed one of the three orders.
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(romaneios(), 2);
    EXPECT_EQ(pedidosEmRomaneio(), 3);

    // Takes the reason for the refusal away. The same record can then be undone, which shows that
    // an earlier refusal does not block it for good.
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET EXPEDIDO = 0");
    const auto desfeito = executar({"--sim", "roteirizados", "--desfazer", "1"});
    EXPECT_EQ(desfeito.codigo, 0) << desfeito.erro.toStdString();
    EXPECT_THAT(desfeito.linhas(), ElementsAre("Processo desfazer rota concluído."));
    EXPECT_EQ(retornos(), 0);
    EXPECT_EQ(romaneios(), 0);
    EXPECT_EQ(pedidosEmRomaneio(), 0);
}

TEST_P(RoteirizadosCommandTest, RavexRoutesAreNotUndone) {
    rotaDeDoisRomaneios();
    // Layout 4 stands for Ravex here; the manifests are not shipped, so the layout alone causes
    // the refusal.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 4");
    const auto r = executar({"--sim", "roteirizados", "--desfazer", "1"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.linhas(), ElementsAre("Processo desfazer rota Ravex não permitido."));
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(romaneios(), 2);
}

TEST_P(RoteirizadosCommandTest, DrawsTheMapOfEveryManifest) {
    rotaDeDoisRomaneios();
    const QString svg = pasta.filePath("rota.svg");
    const auto r = executar({"roteirizados", "--mapa", "1", "--saida", svg});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    QFile arquivo(svg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    // The closing tag pins the end of each label: manifest 101 has no plate, so nothing may follow
    // its number. Order 3 has no coordinates, yet it must appear as text, as loading order 1,
    // order number 3 and the client's name.
    for (const char* esperado : {">Romaneio 100 - ABC-1234</text>", ">Romaneio 101</text>",
                                 ">1</text>", ">2</text>", ">1. 3 - CLIENTE 11</text>"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;

    // The ending of the file name selects the image format, so an unknown one is an error.
    const auto txt = executar({"roteirizados", "--mapa", "1", "--saida", pasta.filePath("r.txt")});
    EXPECT_EQ(txt.codigo, 1);
    EXPECT_THAT(txt.erro.toStdString(), ::testing::HasSubstr(".svg ou .png"));
}

namespace {

QString textoDoPdf(const QString& pdf) {
    QProcess leitor;
    leitor.start("pdftotext", {"-layout", pdf, "-"});
    if (!leitor.waitForFinished(30000))
        return {};
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

} // namespace

// The driver's sheets of the record (or of one manifest) over the tiles of the settings'
// server, kept in the cache of the run's user; the command prints each sheet's totals.
TEST_P(RoteirizadosCommandTest, WritesTheDriversSheetOfEachManifest) {
    rotaDeDoisRomaneios();
    item(2, {{"QUANTIDADE", 4}});
    peers::FakeTiles tiles;
    const QByteArray cacheAntes = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(pasta.filePath("cache")));
    const QByteArray configuracao = "[Mapa]\nTiles=" + QByteArray::fromStdString(tiles.modelo()) +
                                    "\nAtribuicao=Tiles de teste\n";
    const QString pdf = pasta.filePath("folha.pdf");
    const auto r = testsupport::executarRoteirizacao(
        {"--db", url(), "--empresa", "1", "roteirizados", "--folha", "1", "--saida", pdf},
        configuracao);
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    EXPECT_THAT(r.linhas(), ElementsAre("Romaneio 100\t2 paradas\t2 pedidos\t10.00 kg\t4 volumes",
                                        "Romaneio 101\t1 paradas\t1 pedidos\t0.00 kg\t0 volumes",
                                        QDir::toNativeSeparators(pdf)));
    QString texto = textoDoPdf(pdf);
    for (const char* esperado :
         {"Folha do motorista - Romaneio 100", "Folha do motorista - Romaneio 101", "CLIENTE 10",
          "CLIENTE 11", "(19) 3232-1000", "Tiles de teste",
          "Total: 2 paradas, 2 pedidos, 10,00 kg, 4 volumes"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_GT(tiles.requestCount(), 0u);
    EXPECT_FALSE(QDir(pasta.filePath("cache")).isEmpty());

    const auto um =
        testsupport::executarRoteirizacao({"--db", url(), "--empresa", "1", "roteirizados",
                                           "--folha", "1", "--romaneio", "101", "--saida", pdf},
                                          configuracao);
    ASSERT_EQ(um.codigo, 0) << um.erro.toStdString();
    texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains("Romaneio 101"));
    EXPECT_FALSE(texto.contains("Romaneio 100"));

    // A server that fails: the sheet is printed, its map without tiles says why.
    tiles.setRule([](const peers::RecordedRequest&) { return peers::ScriptedAnswer{500, "x"}; });
    const auto semFundo = testsupport::executarRoteirizacao(
        {"--db", url(), "--empresa", "1", "roteirizados", "--folha", "1", "--saida", pdf},
        "[Mapa]\nTiles=" + QByteArray::fromStdString(tiles.baseUrl()) +
            "/outros/{z}/{x}/{y}.png\n");
    ASSERT_EQ(semFundo.codigo, 0) << semFundo.erro.toStdString();
    EXPECT_TRUE(textoDoPdf(pdf).contains("Mapa sem fundo: o servidor de mapas"));
    qputenv("XDG_CACHE_HOME", cacheAntes);

    for (const QStringList& errado :
         {QStringList{"--folha", "1", "--romaneio", "999", "--saida", pdf},
          QStringList{"--folha", "1", "--romaneio", "x", "--saida", pdf},
          QStringList{"--detalhes", "1", "--romaneio", "100"},
          QStringList{"--folha", "9", "--saida", pdf}}) {
        SCOPED_TRACE(errado.join(' ').toStdString());
        const auto falha = executar(QStringList{"roteirizados"} + errado);
        EXPECT_EQ(falha.codigo, 1);
        EXPECT_FALSE(falha.erro.isEmpty());
    }
}
