// The export button of the real console window, and the command line's exportar.
#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "peers/FakeEdocManager.h"
#include "support/Parte.h"
#include "support/Roteirizacao.h"
#include "widgets/DataGrid.h"
#include "widgets/ProgressPanel.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

using testsupport::parte;

namespace {

// Drives the export from both ends on the same three orders: by clicking B_Gerar in the window
// opened in the test process, and by running the command line as a separate program on the test's
// database. Both read their layout and folder from PARAMETROS, so a test changes that table before
// it opens the window or starts the program, then checks messages, files and integration records.
class ExportacaoJanelaTest : public ConsoleFixture {
  protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        if (IsSkipped())
            return;
        diretorio = pasta.path() + "/exp";
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", diretorio}});
        // Turns the client check off for the order categories; the progress test below switches it
        // back on.
        db::execute("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
        // Orders 1001 to 1003 each get an item and start without an integration record, so they
        // show up in the pending list.
        for (const qint64 numero : {1001, 1002, 1003}) {
            pedido(numero, {{"NUMERO_PEDIDO", numero}});
            item(numero);
        }
        empresaDaSessao(1);
    }

    QString pedidoArquivo() const {
        return diretorio + "/REMESSA_PEDIDO-" + QDate::currentDate().toString("dd-MM-yyyy") +
               ".txt";
    }

    // roteirizacao, run as a separate program on the test's database.
    int exportar(const QStringList& argumentos, QString* saida = nullptr) {
        // Returns the exit status. Standard output and error are joined in saida, so a check on
        // that text holds whichever stream the program wrote to.
        const auto r = testsupport::executarRoteirizacao(
            QStringList{"--db", url(), "--empresa", "1"} + argumentos);
        if (saida)
            *saida = r.saida + r.erro;
        return r.codigo;
    }

    QTemporaryDir pasta;
    QString diretorio;
};

TEST_P(ExportacaoJanelaTest, GerarExportsTheVisibleMarkedOrdersAndRefreshesThePendingList) {
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    // The marks below go by row number, so the order of the list is pinned first: row 0 is 1001
    // and row 1 is 1002.
    ASSERT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_Pedidos")),
              QStringList({"1001", "1002", "1003"}));
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(0, true);
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(1, true);
    // The filter comes after the marks and leaves 1001 in view, which makes 1002 a row that is
    // marked but hidden.
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")
        ->setFilterText("SEQUENCIAL_PEDIDO", "1001");
    // The click runs the export before it returns, so the answer to its question must already be
    // waiting.
    pessoa.answers.enqueue(true);
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Gerar"), Qt::LeftButton);

    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(pessoa.texts("information"), QStringList{"Arquivos gerados com sucesso!"});
    // The hidden marked order is in the files (both orders) but keeps no record.
    QFile arquivo(pedidoArquivo());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll().count("\r\n"), 2);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 1);
    // 1001 has its record and leaves the pending list. 1002 went into the file without a record,
    // so it is still pending beside 1003, which was never marked.
    EXPECT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_Pedidos")), QStringList({"1002", "1003"}));
    EXPECT_TRUE(parte<widgets::ProgressPanel>(*janela, "pnlProgressBar")->isHidden());
}

// A Roadnet company re-sends from the sent list as Roadnet files, not as Pathfind ones.
TEST_P(ExportacaoJanelaTest, GerarOnTheSentListOfARoadnetCompanyWritesTheRoadnetFiles) {
    // The layout and the sent record of 1002 are in place before the window opens and its lists
    // are searched.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 5");
    integracao(1002, "E");
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoEnviado"));
    ASSERT_EQ(pedidos(parte<db::Dataset>(*janela, "Q_PedidosEnviados")), QStringList{"1002"});
    parte<widgets::DataGrid>(*janela, "cxGridEnviados")->setMarked(0, true);
    pessoa.answers.enqueue(true);
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Gerar"), Qt::LeftButton);

    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    const QString hoje = QDate::currentDate().toString("dd-MM-yyyy");
    QFile produto(diretorio + "/Produto-" + hoje + ".txt");
    ASSERT_TRUE(produto.open(QIODevice::ReadOnly));
    // The whole content is compared byte for byte, so the decimal commas, the closing CR LF and
    // the absence of a second line are all checked.
    EXPECT_EQ(produto.readAll(), "1002;1;2,500;0,000;1,00;1\r\n");
    EXPECT_FALSE(QFile::exists(pedidoArquivo()));
    // The record names the Pedido file, although the run writes a Produto file as well.
    EXPECT_EQ(db::scalar("SELECT NOME_ARQUIVO FROM KORVA_VEN.PEDIDO_INTEGRACAO").toString(),
              diretorio + "/Pedido-" + hoje + ".txt");
    EXPECT_TRUE(parte<widgets::ProgressPanel>(*janela, "pnlProgressBar")->isHidden());
}

// "Enviar" of a Ravex 2.0 company sends the current order through the monitoring window.
TEST_P(ExportacaoJanelaTest, GerarOnAMonitoringCompanyHandsOverToTheMonitoringWindow) {
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 4");
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    parte<widgets::DataGrid>(*janela, "cxGridPendentes")->setMarked(0, true);
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Gerar"), Qt::LeftButton);
    EXPECT_TRUE(pessoa.modalClasses.contains("TF_IntegracaoMonitoramentoViagens"));
    // The handover happens without the export's own question; no answer was queued for one, and no
    // record is written.
    EXPECT_TRUE(pessoa.texts("confirm").isEmpty());
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_TRUE(parte<widgets::ProgressPanel>(*janela, "pnlProgressBar")->isHidden());
}

TEST_P(ExportacaoJanelaTest, CommandLineExportsTheGivenOrdersOnlyWhenTheQuestionIsAnswered) {
    const QStringList argumentos = {"exportar",   "--de",      "01/03/2024", "--ate",
                                    "28/03/2024", "--pedidos", "1001,1003"};
    QString saida;
    // Without --sim the question gets no Yes: the program ends with status 1 and leaves neither
    // record nor file, so the same arguments can be run again below.
    EXPECT_EQ(exportar(argumentos, &saida), 1) << saida.toStdString();
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_FALSE(QFile::exists(pedidoArquivo()));

    EXPECT_EQ(exportar(argumentos + QStringList{"--sim"}, &saida), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Arquivo: " + pedidoArquivo())) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Arquivos gerados com sucesso!"));
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO", "SITUACAO_INTEGRACAO = 'E'"), 2);

    // mid(0, 5) keeps the command and the two dates and drops the old --pedidos pair. Order 1001
    // was sent by the run above, so asking for it again fails with status 1 and a message that
    // names it.
    EXPECT_EQ(exportar(argumentos.mid(0, 5) + QStringList{"--pedidos", "1001", "--sim"}, &saida),
              1);
    EXPECT_TRUE(saida.contains("1001")) << saida.toStdString();
}

// A period without pending orders says so before asking anything: in the window, and on the
// command line with its own exit status.
TEST_P(ExportacaoJanelaTest, APeriodWithoutPendingOrdersSaysSoBeforeAsking) {
    // Reopening every order empties the pending list without deleting anything.
    db::execute("UPDATE KORVA_VEN.PEDIDO SET FECHADO = 0");
    abrir();
    localizar(parte<QWidget>(*janela, "tabPedidoPendente"));
    ASSERT_TRUE(pedidos(parte<db::Dataset>(*janela, "Q_Pedidos")).isEmpty());
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Gerar"), Qt::LeftButton);
    // The list of all texts is compared, not one kind of them, so a confirmation question before
    // or after the message would fail here.
    EXPECT_EQ(pessoa.texts(), QStringList{"Nenhum pedido pendente no período."});

    QString saida;
    // Status 3 sets an empty period apart from the status 1 that a refused or unanswered export
    // gives. With --sim present, the missing question cannot be the cause.
    EXPECT_EQ(
        exportar({"exportar", "--de", "01/03/2024", "--ate", "28/03/2024", "--todos", "--sim"},
                 &saida),
        3);
    EXPECT_TRUE(saida.contains("Nenhum pedido pendente no período.")) << saida.toStdString();
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
}

// Each long command on a terminal shows its progress in one line rewritten in place, erased
// when the run ends. A script reading stderr gets what it always got: the export's step lines and
// no progress line, and nothing of the progress the other runs (and the client check) report.
TEST_P(ExportacaoJanelaTest, CommandLineShowsAProgressLineOnlyOnATerminal) {
    // The manager is a local of the test, so it stays up through all the program runs below, which
    // reach it by the port set on the next line.
    peers::FakeEdocManager manager; // the client check of the export: every client enabled
    gerenciadorEDoc(manager.port());
    db::execute("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
    db::execute("UPDATE KORVA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '11.222.333/0001-81'");
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 1}, {"NUMERO_PLACA", "ABC-1234"}, {"ATIVO_INATIVO", "A"}});
    const QStringList periodo = {"--de", "01/03/2024", "--ate", "28/03/2024"};
    // Each command runs twice, first with its error output captured as a script would and then on
    // a terminal. Exporting and importing change the database, so those two use different orders
    // in each run (1001, then 1002 and 1003 for the export); validar can repeat the same
    // arguments.
    struct Caso {
        QStringList script, terminal; // the command's arguments in each run
        QStringList rotulos;          // the progress it shows on a terminal
        QString passos;               // the step lines a script gets (none when empty)
    };
    const QList<Caso> casos{
        {QStringList{"validar"} + periodo + QStringList{"--todos"},
         QStringList{"validar"} + periodo + QStringList{"--todos"},
         {"Validando pedidos..."},
         {}},
        {QStringList{"exportar", "--sim", "--pedidos", "1001"} + periodo,
         QStringList{"exportar", "--sim", "--pedidos", "1002,1003"} + periodo,
         {"Consultando clientes...", "Gerando arquivo"},
         "^\\[0/\\d+\\] Gerando arquivo"},
        {{"importar", "--arquivo", arquivoPathfind(pasta.filePath("1001.txt"), 1001)},
         {"importar", "--arquivo", arquivoPathfind(pasta.filePath("1002.txt"), 1002)},
         {"Importando rotas..."},
         {}},
    };
    // The multiline option lets ^ match at the start of each line, so a step line such as "[0/4]
    // Gerando arquivo" is found anywhere in the output.
    const QRegularExpression passo("^\\[\\d+/\\d+\\]", QRegularExpression::MultilineOption);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.script.join(' ').toStdString());
        const QStringList sessao = {"--db", url(), "--empresa", "1"};
        const auto script = testsupport::executarRoteirizacao(sessao + caso.script);
        ASSERT_EQ(script.codigo, 0) << script.erro.toStdString();
        EXPECT_FALSE(script.erro.contains('\r')) << script.erro.toStdString();
        EXPECT_FALSE(script.erro.contains("restam")) << script.erro.toStdString();
        // A command with no step lines of its own falls back to the general pattern, which must
        // then be absent. For the export, the specific pattern must be present.
        const QRegularExpression passos(caso.passos.isEmpty() ? passo.pattern() : caso.passos,
                                        QRegularExpression::MultilineOption);
        EXPECT_EQ(script.erro.contains(passos), !caso.passos.isEmpty())
            << script.erro.toStdString();
        // In a script's output a label may appear only as part of a step line. For the export,
        // "Gerando arquivo" is in passos and must be found, while "Consultando clientes..." is not
        // and must be missing.
        for (const QString& rotulo : caso.rotulos)
            EXPECT_EQ(script.erro.contains(rotulo), caso.passos.contains(rotulo))
                << script.erro.toStdString(); // none but the step lines' label

        const auto tela = testsupport::executarRoteirizacaoNoTerminal(sessao + caso.terminal);
        ASSERT_EQ(tela.codigo, 0) << tela.erro.toStdString();
        EXPECT_FALSE(tela.erro.contains(passo)) << tela.erro.toStdString();
        for (const QString& rotulo : caso.rotulos) {
            // A carriage return followed by ESC[K goes back to column one and clears the line,
            // which is how progress is redrawn in place. The label must come straight after it,
            // with a count such as 1/2 later on.
            const QString linha = QRegularExpression::escape("\r\033[K" + rotulo);
            EXPECT_TRUE(tela.erro.contains(QRegularExpression(linha + ".* \\d+/\\d+")))
                << tela.erro.toStdString();
        }
        // The last line drawn is erased before the run ends.
        const QString depois = tela.erro.mid(tela.erro.lastIndexOf("\r\033[K"));
        // Whatever follows the last clearing sequence must hold no label; otherwise a progress
        // line would be left on the screen.
        for (const QString& rotulo : caso.rotulos)
            EXPECT_FALSE(depois.contains(rotulo)) << tela.erro.toStdString();
    }
    // One record from the script export (1001) and two from the terminal export (1002 and 1003);
    // validar adds none. The two imports leave one return each.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 3);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 2);
}

// The company's layout decides the files: one order per layout, each exported by the command.
TEST_P(ExportacaoJanelaTest, CommandLineWritesTheFilesOfTheCompanysLayout) {
    struct Caso {
        int layout;
        qint64 pedido;
        QStringList arquivos; // patterns of the printed files, in order
        QString mensagem;
    };
    const QString hoje = QDate::currentDate().toString("dd-MM-yyyy");
    // The temporary path goes into a regular expression, so its special characters are escaped to
    // match literally.
    const QString d = QRegularExpression::escape(diretorio + "/");
    // An exported order is no longer pending, so each layout gets an order of its own. Layouts 1
    // and 2 put digits in the name that the test cannot know beforehand, hence the patterns;
    // layout 5 uses today's date.
    const Caso casos[] = {
        {1,
         1001,
         {d + "CLI[0-9]{8}_[0-9]{6}\\.txt", d + "PED[0-9]{8}_[0-9]{6}\\.txt"},
         "Arquivo gerado com sucesso!"},
        {2,
         1002,
         {d + "CLI[0-9]{8}_[0-9]{6}\\.xls", d + "PED[0-9]{8}_[0-9]{6}\\.xls"},
         "Arquivo gerado com sucesso!"},
        {5,
         1003,
         {d + "REMESSA_CLIENTE-" + hoje + "\\.txt", d + "Pedido-" + hoje + "\\.txt",
          d + "Produto-" + hoje + "\\.txt"},
         "Arquivos gerados com sucesso!"},
    };
    for (const Caso& c : casos) {
        // Each run is a new program that reads the layout from the database, so the update must
        // come before it.
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l",
                    {{"l", c.layout}});
        QString saida;
        EXPECT_EQ(exportar({"exportar", "--de", "01/03/2024", "--ate", "28/03/2024", "--pedidos",
                            QString::number(c.pedido), "--sim"},
                           &saida),
                  0)
            << saida.toStdString();
        QStringList impressos;
        // The prefix "Arquivo: " is nine characters long, so mid(9) leaves the bare path.
        for (const QString& linha : saida.split('\n'))
            if (linha.startsWith("Arquivo: "))
                impressos << linha.mid(9);
        // A wrong count stops the test here, because the loop below uses one index for both lists.
        ASSERT_EQ(impressos.size(), c.arquivos.size()) << saida.toStdString();
        for (int i = 0; i < impressos.size(); ++i) {
            EXPECT_TRUE(
                QRegularExpression("^" + c.arquivos[i] + "$").match(impressos[i]).hasMatch())
                << impressos[i].toStdString();
            EXPECT_TRUE(QFile::exists(impressos[i])) << impressos[i].toStdString();
        }
        EXPECT_TRUE(saida.contains(c.mensagem)) << saida.toStdString();
        EXPECT_TRUE(saida.contains("Registros de integração: 1")) << saida.toStdString();
        EXPECT_EQ(
            count("KORVA_VEN.PEDIDO_INTEGRACAO",
                  QString("SEQUENCIAL_PEDIDO = %1 AND SITUACAO_INTEGRACAO = 'E'").arg(c.pedido)),
            1);
    }
    // Three exports have run by now, and still there is just one sent client record.
    EXPECT_EQ(count("KORVA_VEN.CLIENTE_INTEGRACAO", "SITUACAO_INTEGRACAO = 'E'"), 1);
}

TEST_P(ExportacaoJanelaTest, CommandLineRefusesABlankDirectoryForTheGenericRouter) {
    // The blank folder replaces the one from SetUp. --sim is given, so the refusal comes from the
    // missing folder and not from an unanswered question, and it leaves no record behind.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 1, "
                "CAMINHO_GRAVACAO_ARQUIVO_EXP = NULL");
    QString saida;
    EXPECT_EQ(exportar({"exportar", "--de", "01/03/2024", "--ate", "28/03/2024", "--pedidos",
                        "1001", "--sim"},
                       &saida),
              1);
    EXPECT_TRUE(saida.contains("É necessário configurar o \"Caminho Arquivo Exportação\""))
        << saida.toStdString();
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
}

} // namespace

// TEST_P bodies run only for the parameters their suite is instantiated with, so the tests above
// depend on this line.
KORVA_BOTH_BACKENDS(ExportacaoJanelaTest);
