/*
 * Exercises the initial load of products, vehicles and clients, through the console window and
 * through the command line, against a small catalogue. The fixture fills the tables and points the
 * export directory at a temporary folder; a test opens a page, marks rows, queues the person's
 * answers and clicks. Results are read back from three places: the files written, the CLAUSULA_IN
 * key lists and the messages shown. The answer must be queued before the click, because the
 * question comes up while the click is handled.
 */
#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "support/Parte.h"
#include "support/Roteirizacao.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

using testsupport::parte;

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The "Carga Inicial" tab of the console over a small catalogue: families 1 and 2 each with
// groups 10 and 20 (so a group code alone does not name a group), a product in each and an
// inactive one; three active vehicles and an inactive one; clients with orders in March.
class CargaInicialTest : public ConsoleFixture {
  protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped backend has to be left
        // here before the inserts.
        if (IsSkipped())
            return;
        // Only the parent folder exists at this point; the subdirectory is not created here, so
        // the first file written depends on the program making it.
        diretorio = pasta.path() + "/carga";
        // The update has no WHERE, so it reaches each parameter row and relies on the base fixture
        // having made one.
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", diretorio}});
        insert("KORVA_MAT.FAMILIA", {{"CODIGO_FAMILIA", 1}, {"NOME", "FRIOS"}});
        insert("KORVA_MAT.FAMILIA", {{"CODIGO_FAMILIA", 2}, {"NOME", "BEBIDAS"}});
        // Codes 10 and 20 occur in both families on purpose: a selection by group code alone would
        // bring in products of the other family.
        grupo(1, 10, "QUEIJOS", 101, "QUEIJO PRATO");
        grupo(1, 20, "EMBUTIDOS", 102, "SALAME");
        grupo(2, 10, "SUCOS", 103, "SUCO DE UVA");
        grupo(2, 20, "AGUAS", 104, "AGUA MINERAL");
        // Shares material 101 with QUEIJO PRATO and so sits in the group (1, 10). Marking that
        // group would bring it into the file if its situation were ignored.
        insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 105},
                                     {"DESCRICAO", "QUEIJO VELHO"},
                                     {"CODIGO_MATERIAL", 101},
                                     {"SITUACAO", 1}});
        // The space in the plate is deliberate: the vehicle file is expected to show ABC1234. This
        // is also the one vehicle with capacities.
        veiculo(5, "ABC 1234", "A", 1500.5, 30);
        veiculo(6, "DEF5678", "A", {}, {});
        veiculo(7, "GHI9012", "A", {}, {});
        veiculo(8, "JKL3456", "I", {}, {});
    }

    // Adds a group with one material and one product. The product reaches its family and group
    // only through the material, which takes the product's code, so product codes must be
    // distinct.
    void grupo(int familia, int codigo, const QString& nome, qint64 produto,
               const QString& descricao) {
        insert(
            "KORVA_MAT.GRUPO",
            {{"CODIGO_FAMILIA", familia}, {"CODIGO_GRUPO", codigo}, {"NOME", nome}, {"ATIVO", 1}});
        insert(
            "KORVA_MAT.MATERIAL",
            {{"CODIGO_MATERIAL", produto}, {"CODIGO_FAMILIA", familia}, {"CODIGO_GRUPO", codigo}});
        insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", produto},
                                     {"DESCRICAO", descricao},
                                     {"CODIGO_MATERIAL", produto},
                                     {"QUANTIDADE_CAIXA", 12},
                                     {"PESO_BRUTO", 5.1},
                                     {"PESO_LIQUIDO", 5}});
    }

    // The capacities are QVariant so that {} can store a null, which the file shows as zeros.
    void veiculo(qint64 codigo, const QString& placa, const QString& ativo,
                 const QVariant& capacidade, const QVariant& m3) {
        insert("KORVA_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", codigo},
                                         {"NUMERO_PLACA", placa},
                                         {"ATIVO_INATIVO", ativo},
                                         {"CAPACIDADE_CARGA", capacidade},
                                         {"CAPACIDADE_M3", m3}});
    }

    // A client with an order of the company issued on the day, and its delivery places.
    void clienteComPedido(qint64 codigo, int diaDoPedido, const QStringList& enderecos) {
        cliente(codigo, {{"SITUACAO", "A"}});
        // The place number is the client code times ten plus the index: client 30 gets 300 and
        // 301. Up to ten addresses per client keep it unique.
        for (int i = 0; i < enderecos.size(); ++i)
            insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", codigo * 10 + i},
                                               {"CODIGO_CLIENTE", codigo},
                                               {"ENDERECO", enderecos[i]},
                                               {"NUMERO", "1"},
                                               {"CIDADE", "CAMPINAS"},
                                               {"UF", "SP"}});
        // The order takes the client's code as its own number, so a client can be added only once
        // per test.
        pedido(codigo, {{"CODIGO_CLIENTE", codigo}, {"DATA_EMISSAO", momento(diaDoPedido)}});
    }

    // Chooses the export layout for all parameter rows. The tests call it before opening the
    // window or starting the program.
    void layout(int valor) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l", {{"l", valor}});
    }

    // The console of company 1 on the given page of "Carga Inicial".
    Console& abrirPagina(const char* pagina) {
        // The company is set before the window opens, then the outer tab is clicked before the
        // inner one, which lies on its page.
        empresaDaSessao(1);
        Console& w = abrir();
        clicarAba(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial"));
        clicarAba(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, pagina));
        return w;
    }
    static void clicarAba(QTabWidget* paginas, QWidget* aba) {
        QTabBar* barra = paginas->tabBar();
        // Clicks the middle of the tab as a person would, instead of switching the page by code.
        // The page must belong to this tab widget, or indexOf gives -1 and there is no tab to hit.
        QTest::mouseClick(barra, Qt::LeftButton, {},
                          barra->tabRect(paginas->indexOf(aba)).center());
    }
    // Finds the button in the current window, so a page must have been opened first.
    void clicar(const char* botao) {
        QTest::mouseClick(parte<QToolButton>(*janela, botao), Qt::LeftButton);
    }

    // Marks the rows of a list whose key (fields joined by ":") is given.
    static void marcar(db::Dataset* lista, const QStringList& campos, const QStringList& chaves) {
        // Goes through the dataset rather than the grid. A key that matches no row is passed over
        // silently, so a mistyped one shows only in the later checks; rows not named keep their
        // marks.
        for (int row = 0; row < lista->recordCount(); ++row) {
            QStringList chave;
            for (const QString& campo : campos)
                chave << lista->value(row, campo).toString();
            if (chaves.contains(chave.join(':')))
                lista->setValue(row, "SELECIONADO", 1);
        }
    }
    // Returns one value per dataset row in dataset order, including rows that a grid filter hides.
    static QList<int> marcas(const db::Dataset* lista) {
        QList<int> valores;
        for (int row = 0; row < lista->recordCount(); ++row)
            valores << lista->value(row, "SELECIONADO").toInt();
        return valores;
    }

    // The name carries the date of the run, not the March dates of the orders.
    QString nome(const QString& base) const {
        return diretorio + "/" + base + "-" + QDate::currentDate().toString("dd-MM-yyyy") + ".txt";
    }
    // The file's lines without their CR LF.
    static QStringList linhas(const QString& arquivo) {
        QFile f(arquivo);
        // The marker makes a missing file fail the comparison with a readable text instead of
        // looking like an empty file.
        if (!f.open(QIODevice::ReadOnly))
            return {"<sem arquivo>"};
        // Latin-1 maps each byte to one character, so the lengths compared in the tests are also
        // byte counts of the fixed-width lines.
        QStringList resultado = QString::fromLatin1(f.readAll()).split("\r\n");
        // A closing CR LF leaves one empty item after the split. Only that one is dropped, so a
        // blank line elsewhere still shows up, and an empty file gives no lines.
        if (resultado.last().isEmpty())
            resultado.removeLast();
        return resultado;
    }
    QStringList arquivosGravados() const { return QDir(diretorio).entryList(QDir::Files); }
    // Columns 3-17 of each client line: the client code.
    static QStringList clientesDoArquivo(const QString& arquivo) {
        // Puts the line length before the code, so "237:30" checks the record width and the client
        // at once.
        QStringList codigos;
        for (const QString& linha : linhas(arquivo))
            codigos << QString::number(linha.length()) + ":" + linha.mid(2, 15).trimmed();
        return codigos;
    }
    // Reads one key list as text, in a fixed order that does not depend on how the rows were
    // inserted.
    QStringList chave(int numero) {
        QStringList valores;
        db::Query q("SELECT CAST(NUMERO AS BIGINT), CARACTER FROM KORVA.CLAUSULA_IN "
                    "WHERE CHAVE = :c ORDER BY NUMERO, CARACTER");
        q.bind("c", numero).exec();
        // A null CARACTER gives the number alone, as in "5"; otherwise both parts appear, so group
        // 10 of family 1 reads "10/1".
        while (q.next())
            valores << q.value(0).toString() +
                           (q.value(1).isNull() ? QString() : "/" + q.value(1).toString());
        return valores;
    }

    // Runs the program on the same database with company 1, so a case lists only what is
    // particular to it.
    testsupport::SaidaRoteirizacao roteirizacao(const QStringList& argumentos) {
        return testsupport::executarRoteirizacao(QStringList{"--db", url(), "--empresa", "1"} +
                                                 argumentos);
    }

    // Each test has its own fixture object and therefore its own folder, removed with it, so files
    // of one test cannot reach another.
    QTemporaryDir pasta;
    QString diretorio;
};
KORVA_BOTH_BACKENDS(CargaInicialTest);

// The hand-written lines of the Pathfind product file (153 characters).
const QString kQueijoPrato = "101            " + QString(10, ' ') + "QUEIJO PRATO" +
                             QString(48, ' ') + "  12.00000000000005.10000000000005.00" +
                             QString(30, '0') + "A";
// Both names have 12 characters, so 48 spaces fill either one to 60. The figures after them are
// the 12 per box and the weights 5.1 and 5 from grupo.
const QString kAguaMineral = "104            " + QString(10, ' ') + "AGUA MINERAL" +
                             QString(48, ' ') + "  12.00000000000005.10000000000005.00" +
                             QString(30, '0') + "A";

// Marking (family 1, group 10) and (family 2, group 20) sends exactly the products of those
// two groups, not those of (1, 20) and (2, 10); keys 3 and 4 hold the families and groups.
TEST_P(CargaInicialTest, ProductLoadSendsTheProductsOfTheMarkedPairsOnly) {
    Console& w = abrirPagina("tbProdutos");
    db::Dataset* produtos = parte<db::Dataset>(w, "qryProdutos");
    ASSERT_EQ(produtos->recordCount(), 4);
    marcar(produtos, {"CODIGO_FAMILIA", "CODIGO_GRUPO"}, {"1:10", "2:20"});
    // Moves off the first row so that the check at the end can tell whether the load kept the
    // person's place in the list.
    produtos->setRecNo(2);
    pessoa.answers.enqueue(true);
    clicar("btnCargaProdutos");

    // The lines come by description, AGUA before QUEIJO, although the product codes run the other
    // way.
    EXPECT_THAT(linhas(nome("REMESSA_PRODUTO")), ElementsAre(kAguaMineral, kQueijoPrato));
    EXPECT_EQ(kQueijoPrato.length(), 153);
    EXPECT_THAT(chave(3), ElementsAre("1", "2"));
    // Each entry keeps the group together with its family. With 10 and 20 alone, the pairs (2, 10)
    // and (1, 20) would match as well.
    EXPECT_THAT(chave(4), ElementsAre("10/1", "20/2"));
    EXPECT_THAT(pessoa.texts(), ElementsAre("Deseja gerar a carga inicial dos produtos "
                                            "selecionados?",
                                            "Arquivo gerado com sucesso!"));
    EXPECT_EQ(produtos->recNo(), 2);
    EXPECT_TRUE(parte<QWidget>(w, "pnlProgressBar")->isHidden());
    EXPECT_THAT(erros, IsEmpty());
}

// Roadnet writes the same products as "code;description;".
TEST_P(CargaInicialTest, RoadnetProductLoadWritesCodeAndDescription) {
    layout(5);
    Console& w = abrirPagina("tbProdutos");
    // Marks the two pairs that the previous test leaves out, so between them the tests cover the
    // four groups.
    marcar(parte<db::Dataset>(w, "qryProdutos"), {"CODIGO_FAMILIA", "CODIGO_GRUPO"},
           {"1:20", "2:10"});
    pessoa.answers.enqueue(true);
    clicar("btnCargaProdutos");
    EXPECT_THAT(linhas(nome("REMESSA_PRODUTO")), ElementsAre("102;SALAME;", "103;SUCO DE UVA;"));
    EXPECT_THAT(erros, IsEmpty());
}

// The marked active vehicles, by plate, in the fixed-width vehicle file (71 characters).
TEST_P(CargaInicialTest, VehicleLoadWritesTheMarkedVehicles) {
    Console& w = abrirPagina("tbVeiculos");
    db::Dataset* veiculos = parte<db::Dataset>(w, "qryVeiculos");
    // Four vehicles were inserted; number 8, with status I, must not be listed.
    ASSERT_EQ(veiculos->recordCount(), 3);
    marcar(veiculos, {"CODIGO"}, {"7", "5"});
    pessoa.answers.enqueue(true);
    clicar("btnCargaVeiculos");
    // Numbers are written without a decimal point, with two implied decimals: 1500.5 becomes
    // 150050 and 30 becomes 3000. The null capacities of vehicle 7 become zeros, and the plates
    // are filled with spaces to 20 characters.
    EXPECT_THAT(
        linhas(nome("REMESSA_VEICULO")),
        ElementsAre("ABC1234             000000000000005000000150050000000000000000000003000",
                    "GHI9012             000000000000007000000000000000000000000000000000000"));
    // Vehicles need no second part, so key 2 holds their codes alone.
    EXPECT_THAT(chave(2), ElementsAre("5", "7"));
    EXPECT_THAT(pessoa.texts("information"), ElementsAre("Arquivo gerado com sucesso!"));
    EXPECT_THAT(erros, IsEmpty());
}

// Without a mark nothing is sent: the message of the page, no file.
TEST_P(CargaInicialTest, NoMarkIsRefused) {
    struct Caso {
        const char* pagina;
        const char* botao;
        QString mensagem;
    };
    const QVector<Caso> casos{
        {"tbProdutos", "btnCargaProdutos",
         "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor "
         "verifique."},
        {"tbVeiculos", "btnCargaVeiculos",
         "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor "
         "verifique."},
    };
    for (const Caso& caso : casos) {
        // Both cases share one record of messages; clearing it keeps the first refusal out of the
        // second check.
        pessoa.messages.clear();
        abrirPagina(caso.pagina);
        pessoa.answers.enqueue(true);
        clicar(caso.botao);
        EXPECT_THAT(pessoa.texts("error"), ElementsAre(caso.mensagem)) << caso.botao;
        // A refusal must also put the progress panel away, or the page would look busy after the
        // message.
        EXPECT_TRUE(parte<QWidget>(*janela, "pnlProgressBar")->isHidden()) << caso.botao;
    }
    EXPECT_THAT(arquivosGravados(), IsEmpty());
    EXPECT_THAT(erros, IsEmpty());
}

// A blank export directory is refused before the key lists change; "No" to the question
// changes nothing either.
TEST_P(CargaInicialTest, BlankDirectoryOrNoLeaveTheKeyListsAsTheyWere) {
    // Plants an entry under key 4, the list that a product load fills with groups. If it survives,
    // the list was not rewritten.
    insert("KORVA.CLAUSULA_IN", {{"CHAVE", 4}, {"NUMERO", 99}});
    Console& w = abrirPagina("tbProdutos");
    marcar(parte<db::Dataset>(w, "qryProdutos"), {"CODIGO_FAMILIA", "CODIGO_GRUPO"}, {"1:10"});
    // False answers the question with No; the question must then be the only message.
    pessoa.answers.enqueue(false);
    clicar("btnCargaProdutos");
    EXPECT_THAT(pessoa.texts(), ElementsAre("Deseja gerar a carga inicial dos produtos "
                                            "selecionados?"));

    // A single space stands for a blank path, so a test for an empty text alone would not be
    // enough.
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = ' '");
    // The parameter changed while the window was open, so the company choice is run again before
    // the next click.
    janela->cmbEmpresaCloseUp();
    pessoa.answers.enqueue(true);
    clicar("btnCargaProdutos");
    EXPECT_THAT(pessoa.texts("error"),
                ElementsAre("OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo "
                            "Exportação\" nos Parâmetros Venda aba \"Roteirização\". Por favor "
                            "verifique."));
    EXPECT_THAT(chave(4), ElementsAre("99"));
    // Counts the whole table, so an entry added under another key, such as the families under 3,
    // would be noticed too.
    EXPECT_EQ(count("KORVA.CLAUSULA_IN"), 1);
    EXPECT_THAT(arquivosGravados(), IsEmpty());
    EXPECT_THAT(erros, IsEmpty());
}

// The client load writes the clients of the dates the page shows when the button is pressed,
// one line per delivery place, and then lists those dates.
TEST_P(CargaInicialTest, ClientLoadUsesTheDatesShownOnThePage) {
    // The two orders fall in different halves of the month, and the clients have one and two
    // delivery places, so both the dates and the line count tell them apart.
    clienteComPedido(20, 5, {"RUA A"});
    clienteComPedido(30, 20, {"RUA B", "RUA C"});
    Console& w = abrirPagina("tbCargaClientes");
    parte<QDateEdit>(w, "cxDtInicialCargaDados")->setDate(dia(1));
    parte<QDateEdit>(w, "cxDtFinalCargaDados")->setDate(dia(15));
    clicar("B_Localizar");
    db::Dataset* clientes = parte<db::Dataset>(w, "Q_CargaIinicialCliente");
    ASSERT_EQ(clientes->recordCount(), 1);

    // The dates change without another search: the list still shows client 20 when the load
    // starts. A load that used the list or the earlier dates would write the wrong client.
    parte<QDateEdit>(w, "cxDtInicialCargaDados")->setDate(dia(16));
    parte<QDateEdit>(w, "cxDtFinalCargaDados")->setDate(dia(31));
    clicar("SpeedButton2");
    EXPECT_THAT(clientesDoArquivo(nome("REMESSA_CLIENTE")), ElementsAre("237:30", "237:30"));
    // The list now has client 30 twice, once per delivery place, where the search had found one
    // row.
    EXPECT_EQ(clientes->recordCount(), 2);
    EXPECT_TRUE(parte<QWidget>(w, "pnlProgressBar")->isHidden());
    // Unlike the other two loads, this one neither asks for confirmation nor reports success.
    EXPECT_THAT(pessoa.texts(), IsEmpty());
    EXPECT_THAT(erros, IsEmpty());
}

// The mark buttons work on the rows the grid shows: under a filter only those change.
TEST_P(CargaInicialTest, MarkButtonsChangeTheVisibleRowsOnly) {
    Console& w = abrirPagina("tbProdutos");
    db::Dataset* produtos = parte<db::Dataset>(w, "qryProdutos");
    auto* grade = parte<widgets::DataGrid>(w, "cxGridProdutos");
    // Starts with one marked row, so the inversion has to both clear a mark and set one.
    produtos->setValue(0, "SELECIONADO", 1);
    grade->setFilterText("FAMILIA", "FRIOS");
    clicar("btnInverterSelecaoProdutos");
    // The filter leaves rows 0 and 1: row 0 goes from 1 to 0 and row 1 from 0 to 1, while the
    // hidden rows stay at 0.
    EXPECT_THAT(marcas(produtos), ElementsAre(0, 1, 0, 0));
    grade->clearFilters();
    clicar("btnSelecionarTodosProdutos");
    EXPECT_THAT(marcas(produtos), ElementsAre(1, 1, 1, 1));
    // Now rows 2 and 3 are the visible ones, so only their marks go and the first two stay.
    grade->setFilterText("FAMILIA", "BEBIDAS");
    clicar("btnDesmarcarTodosProdutos");
    EXPECT_THAT(marcas(produtos), ElementsAre(1, 1, 0, 0));
    EXPECT_GT(pessoa.progressCalls, 0);
    EXPECT_TRUE(parte<QWidget>(w, "pnlProgressBar")->isHidden());

    abrirPagina("tbVeiculos");
    clicar("btnSelecionarTodosVeiculos");
    EXPECT_THAT(marcas(parte<db::Dataset>(*janela, "qryVeiculos")), ElementsAre(1, 1, 1));
    // All three were just marked, so inverting them must leave none.
    clicar("btnInverterSelecaoVeiculos");
    EXPECT_THAT(marcas(parte<db::Dataset>(*janela, "qryVeiculos")), ElementsAre(0, 0, 0));
    EXPECT_THAT(erros, IsEmpty());
}

// Ravex 2.0 sends its vehicles through the trip-monitoring window, shown as a modal window; no
// file is written and the list is read again without marks.
TEST_P(CargaInicialTest, RavexVehicleSendGoesThroughTheMonitoringWindow) {
    // Layout 4 takes the other path for vehicles: a window instead of a file.
    layout(4);
    Console& w = abrirPagina("tbVeiculos");
    db::Dataset* veiculos = parte<db::Dataset>(w, "qryVeiculos");
    marcar(veiculos, {"CODIGO"}, {"6"});
    pessoa.answers.enqueue(true);
    clicar("btnCargaVeiculos");
    EXPECT_THAT(pessoa.modalClasses, Contains(QString("TF_IntegracaoMonitoramentoViagens")));
    EXPECT_THAT(pessoa.texts("warning"), IsEmpty());
    // Vehicle 6 was marked in this dataset only, so its cleared mark shows that the list was
    // loaded anew.
    EXPECT_THAT(marcas(veiculos), ElementsAre(0, 0, 0));
    EXPECT_THAT(arquivosGravados(), IsEmpty());
}

// roteirizacao carga-inicial: the same loads from the command line, printing the file written.
TEST_P(CargaInicialTest, CommandLineWritesTheFileOfEachForm) {
    clienteComPedido(30, 20, {"RUA B"});
    struct Caso {
        QStringList argumentos;
        QString arquivo;
        QStringList conteudo;
    };
    // The expected lines are the same as in the window tests, so the command line and the console
    // are held to one file format. --sim answers the question that the window would ask.
    const QVector<Caso> casos{
        {{"--sim", "carga-inicial", "produtos", "--grupos", "1:10,2:20"},
         "REMESSA_PRODUTO",
         {kAguaMineral, kQueijoPrato}},
        {{"--sim", "carga-inicial", "veiculos", "--veiculos", "5"},
         "REMESSA_VEICULO",
         {"ABC1234             000000000000005000000150050000000000000000000003000"}},
    };
    for (const Caso& caso : casos) {
        const auto r = roteirizacao(caso.argumentos);
        EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
        // ElementsAre allows nothing besides these two lines, in this order.
        EXPECT_THAT(r.linhas(),
                    ElementsAre("Arquivo gerado com sucesso!", "Arquivo: " + nome(caso.arquivo)));
        EXPECT_EQ(linhas(nome(caso.arquivo)), caso.conteudo);
    }
    // Needs no --sim, since the client load asks nothing; for the same reason as in the window,
    // only the path is printed and no success message.
    const auto r =
        roteirizacao({"carga-inicial", "clientes", "--de", "16/03/2024", "--ate", "31/03/2024"});
    EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
    EXPECT_THAT(r.linhas(), ElementsAre("Arquivo: " + nome("REMESSA_CLIENTE")));
    EXPECT_THAT(clientesDoArquivo(nome("REMESSA_CLIENTE")), ElementsAre("237:30"));
}

// Failures exit non-zero, name the fault and write nothing.
TEST_P(CargaInicialTest, CommandLineFailures) {
    struct Caso {
        int layout;
        QStringList argumentos;
        QString erro;
    };
    const QVector<Caso> casos{
        {3, {"--sim", "carga-inicial", "produtos", "--grupos", "1:10,3:10"}, "3:10"},
        {3, {"--sim", "carga-inicial", "veiculos"}, "--veiculos ou --todos"},
        {3, {"carga-inicial", "veiculos", "--todos"}, "[Não]"},
        {3, {"carga-inicial", "clientes", "--todos"}, "--todos"},
        {5, {"--sim", "carga-inicial", "veiculos", "--todos"}, "layout 5"},
    };
    for (const Caso& caso : casos) {
        // Set for each case, because a value left by the one before would decide which refusal
        // appears.
        layout(caso.layout);
        const auto r = roteirizacao(caso.argumentos);
        EXPECT_NE(r.codigo, 0) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.erro.contains(caso.erro)) << r.erro.toStdString();
    }
    // One look after the loop covers the five cases, as nothing in between removes a file.
    EXPECT_THAT(arquivosGravados(), IsEmpty());
}

} // namespace
