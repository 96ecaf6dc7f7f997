/*
 * Exercises the console window through its own controls: what each planner layout shows, when each
 * list is read, how marks, colours and column widths behave, and what printing and exporting do.
 * Most tests write layout, clients and orders first, set the session's company, open the window
 * with abrir and then click or call localizar. Results are read from the window's datasets and
 * widgets, found by name with parte. Messages land in pessoa and handler errors in erros, so an
 * empty erros shows that no handler failed.
 */
#include "ConsoleFixture.h"

#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/Guard.h"
#include "support/FakeInteracao.h"
#include "support/Parte.h"
#include "widgets/DataGrid.h"
#include "widgets/GridView.h"
#include "widgets/ProgressPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gmock/gmock.h>
#include <memory>

using testsupport::parte;

namespace {

using ::testing::ElementsAre;

// botaoVisivel and escolherEmpresa work on the open window, so abrir has to come before them.
// layoutDaEmpresa only writes the database, and the tests call it before the window is opened.
class ConsoleWindowTest : public ConsoleFixture {
  protected:
    // The layout is a QVariant so that a null can be stored too. This is an update, so the company
    // must already have its row of parameters.
    void layoutDaEmpresa(int codigo, const QVariant& layout) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :layout "
                    "WHERE CODIGO_EMPRESA = :empresa",
                    {{"layout", layout}, {"empresa", codigo}});
    }

    // Qt shows and hides a toolbar's widget through the action that holds it, so the action is
    // asked and not the button. A button that is not on the toolbar counts as hidden.
    bool botaoVisivel(QToolButton* botao) const {
        for (QAction* acao : janela->ToolBar1->actions())
            if (janela->ToolBar1->widgetForAction(acao) == botao)
                return acao->isVisible();
        return false;
    }
    // This is the tab's own flag and says nothing about whether the pages around it are shown. A
    // page that is not in the widget has index -1 and counts as hidden.
    static bool abaVisivel(QTabWidget* paginas, QWidget* aba) {
        return paginas->isTabVisible(paginas->indexOf(aba));
    }
    // As the person does it: a click on the tab's title.
    static void clicarAba(QTabWidget* paginas, QWidget* aba) {
        // The click goes to the middle of the title in the tab bar's own coordinates, so the tab
        // must be visible to be hit.
        QTabBar* barra = paginas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {},
                          barra->tabRect(paginas->indexOf(aba)).center());
    }
    void escolherEmpresa(int codigo) {
        const int indice = parte<QComboBox>(*janela, "cmbEmpresa")->findData(codigo);
        parte<QComboBox>(*janela, "cmbEmpresa")->setCurrentIndex(indice);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is emitted by hand for the window to react as to a real choice.
        emit parte<QComboBox>(*janela, "cmbEmpresa")->activated(indice);
    }
    // Marks are read in dataset order, so rows hidden by a grid filter are included.
    static QList<int> marcas(db::Dataset* lista) {
        QList<int> valores;
        for (int row = 0; row < lista->recordCount(); ++row)
            valores << lista->value(row, "SELECIONADO").toInt();
        return valores;
    }
};

// What each planner layout shows when the window opens for the session's company.
TEST_P(ConsoleWindowTest, LayoutDecidesCaptionAndControls) {
    // One line of the table below: a layout, the window title, and whether the return button and
    // the initial-load pages are visible. The text in gerar also decides what is expected of the
    // vehicle button and of the ID_INTEGRACAO_RAVEX column.
    struct Caso {
        QVariant layout;
        QString titulo;
        bool retorno, carga, produtos, veiculos, clientes;
        QString gerar;
    };
    // The flags stand in the order of the struct: retorno, carga, produtos, veiculos, clientes.
    // The last two lines show that an unknown layout and a null one are treated alike.
    const QVector<Caso> casos{
        {1, "Integração Pedidos Roteirizador", false, false, true, true, true, "&Gerar"},
        {2, "Integração Pedidos - Visilog", true, false, true, true, true, "&Gerar"},
        {3, "Integração Pedidos Pathfind", true, true, true, true, true, "&Gerar"},
        {4, "Integração Pedidos Ravex 2.0", true, true, false, true, false, "Enviar"},
        {5, "Integração Pedidos Roadnet", true, true, true, true, true, "&Gerar"},
        {9, "Integração Roteirização", false, false, true, true, true, "&Gerar"},
        {QVariant(), "Integração Roteirização", false, false, true, true, true, "&Gerar"},
    };
    empresaDaSessao(1);
    for (const Caso& caso : casos) {
        layoutDaEmpresa(1, caso.layout);
        // The layout is written before the window is opened, and each round replaces the window of
        // the round before.
        Console& w = abrir();
        const std::string nome = caso.layout.toString().toStdString();
        EXPECT_EQ(w.windowTitle(), caso.titulo) << nome;
        EXPECT_EQ(botaoVisivel(parte<QToolButton>(w, "B_ProcessarRetorno")), caso.retorno) << nome;
        // The tab of routed orders goes with the return button: both follow the same flag.
        EXPECT_EQ(abaVisivel(parte<QTabWidget>(w, "pgPedidos"),
                             parte<QWidget>(w, "tabPedidoRoteirizado")),
                  caso.retorno)
            << nome;
        EXPECT_EQ(
            abaVisivel(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial")),
            caso.carga)
            << nome;
        // The inner pages are judged by their own flags even where the page around them is hidden:
        // layout 1 expects carga false but produtos true.
        EXPECT_EQ(
            abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbProdutos")),
            caso.produtos)
            << nome;
        EXPECT_EQ(
            abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbVeiculos")),
            caso.veiculos)
            << nome;
        EXPECT_EQ(abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"),
                             parte<QWidget>(w, "tbCargaClientes")),
                  caso.clientes)
            << nome;
        EXPECT_EQ(parte<QToolButton>(w, "B_Gerar")->text(), caso.gerar) << nome;
        // Only layout 4 expects "Enviar"; there the vehicle button sends too, and the grid shows
        // the extra column.
        EXPECT_EQ(parte<QToolButton>(w, "btnCargaVeiculos")->text(),
                  caso.gerar == "Enviar" ? "Enviar" : "Gerar Carga");
        EXPECT_EQ(
            parte<widgets::DataGrid>(w, "cxGridVeiculos")->isColumnVisible("ID_INTEGRACAO_RAVEX"),
            caso.gerar == "Enviar");
        EXPECT_EQ(parte<QComboBox>(w, "cmbEmpresa")->currentText(), " 01 - ACME");
        EXPECT_EQ(parte<QTabWidget>(w, "pgPrincipal")->currentWidget(),
                  parte<QWidget>(w, "tabPedidos"));
        EXPECT_EQ(parte<QTabWidget>(w, "pgPedidos")->currentWidget(),
                  parte<QWidget>(w, "tabPedidoPendente"));
        EXPECT_FALSE(parte<widgets::ProgressPanel>(w, "pnlProgressBar")->isVisible());
    }
    // Errors gather over all seven rounds, so this one check covers every layout.
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

// The console opens maximised; its normal geometry, the one a restore returns to, keeps the
// design size.
TEST_P(ConsoleWindowTest, OpensMaximisedAndRestoresToTheDesignSize) {
    empresaDaSessao(1);
    Console& w = abrir();
    EXPECT_TRUE(w.isMaximized());
    // normalGeometry gives the size kept for a restore, while size would give the maximised one.
    EXPECT_EQ(w.normalGeometry().size(), QSize(1024, 588));
}

TEST_P(ConsoleWindowTest, SwitchingCompanyShowsItsControlsButKeepsTheCaption) {
    // BETA gets 3, and the controls expected for it below are those of layout 3 in the table
    // above; company 1 has layout 1, which hides them.
    empresa(2, "BETA", 3);
    layoutDaEmpresa(1, 1);
    empresaDaSessao(1);
    Console& w = abrir();
    ASSERT_FALSE(botaoVisivel(parte<QToolButton>(w, "B_ProcessarRetorno")));

    escolherEmpresa(2);
    EXPECT_TRUE(botaoVisivel(parte<QToolButton>(w, "B_ProcessarRetorno")));
    EXPECT_TRUE(
        abaVisivel(parte<QTabWidget>(w, "pgPedidos"), parte<QWidget>(w, "tabPedidoRoteirizado")));
    EXPECT_TRUE(
        abaVisivel(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial")));
    // The controls follow the chosen company, but the title is still that of layout 1, with which
    // the window was opened.
    EXPECT_EQ(w.windowTitle(), "Integração Pedidos Roteirizador");

    // Going back has to hide the controls again, so the switch must work in both directions.
    escolherEmpresa(1);
    EXPECT_FALSE(botaoVisivel(parte<QToolButton>(w, "B_ProcessarRetorno")));
    EXPECT_FALSE(
        abaVisivel(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial")));
}

TEST_P(ConsoleWindowTest, RoadnetShowsClientsAndProductsOnceTheUserOpensInitialLoad) {
    layoutDaEmpresa(1, 5);
    empresaDaSessao(1);
    // One family with one group makes the single row expected in qryProdutos.
    insert("KORVA_MAT.FAMILIA", {{"CODIGO_FAMILIA", 1}, {"NOME", "FRIOS"}});
    insert("KORVA_MAT.GRUPO", {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 10}, {"NOME", "QUEIJOS"}});
    Console& w = abrir();
    // When the window opens, the vehicles page still has its flag set and the products have not
    // been read; both change with the click below.
    EXPECT_TRUE(
        abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbVeiculos")));
    EXPECT_FALSE(parte<db::Dataset>(w, "qryProdutos")->isOpen());

    clicarAba(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial"));
    EXPECT_EQ(parte<QTabWidget>(w, "pgPrincipal")->currentWidget(),
              parte<QWidget>(w, "tbCargaInicial"));
    EXPECT_TRUE(
        abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbCargaClientes")));
    EXPECT_TRUE(
        abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbProdutos")));
    // For this layout, opening the initial load hides the vehicles and leaves clients and
    // products.
    EXPECT_FALSE(
        abaVisivel(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbVeiculos")));
    // Counting rows makes sense only on an open list, so the test stops here if it is closed.
    ASSERT_TRUE(parte<db::Dataset>(w, "qryProdutos")->isOpen());
    EXPECT_EQ(parte<db::Dataset>(w, "qryProdutos")->recordCount(), 1);
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

// Each initial-load list opens when its page is first shown; "&Localizar" there rereads the
// clients of the invoicing period.
TEST_P(ConsoleWindowTest, InitialLoadListsOpenOnDemand) {
    layoutDaEmpresa(1, 3);
    empresaDaSessao(1);
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 5}, {"NUMERO_PLACA", "ABC1234"}, {"ATIVO_INATIVO", "A"}});
    // This vehicle is inactive and must be left out, which is why one row is expected in
    // qryVeiculos although two are inserted.
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 6}, {"NUMERO_PLACA", "XYZ9876"}, {"ATIVO_INATIVO", "I"}});
    insert("KORVA_FIN.LOCAL_ENTREGA",
           {{"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"CODIGO_CLIENTE", 10}, {"UF", "SP"}});
    // The clients are picked by invoicing period, so client 10 needs an order with an item to be
    // listed.
    pedido(1);
    item(1);
    Console& w = abrir();
    clicarAba(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial"));
    // Showing the initial load opens the products at once, while the vehicles wait until their own
    // page is clicked.
    EXPECT_TRUE(parte<db::Dataset>(w, "qryProdutos")->isOpen());
    EXPECT_FALSE(parte<db::Dataset>(w, "qryVeiculos")->isOpen());
    clicarAba(parte<QTabWidget>(w, "pgCargaInicial"), parte<QWidget>(w, "tbVeiculos"));
    ASSERT_TRUE(parte<db::Dataset>(w, "qryVeiculos")->isOpen());
    EXPECT_EQ(parte<db::Dataset>(w, "qryVeiculos")->recordCount(), 1);

    // This page has its own pair of dates, and localizar would switch the order tabs and set
    // theirs, so the dates and the click are done here directly.
    parte<QDateEdit>(w, "cxDtInicialCargaDados")->setDate(dia(1));
    parte<QDateEdit>(w, "cxDtFinalCargaDados")->setDate(dia(28));
    QTest::mouseClick(parte<QToolButton>(w, "B_Localizar"), Qt::LeftButton);
    ASSERT_TRUE(parte<db::Dataset>(w, "Q_CargaIinicialCliente")->isOpen());
    EXPECT_EQ(parte<db::Dataset>(w, "Q_CargaIinicialCliente")->recordCount(), 1);
    // The same button reads by the page that is showing, so the pending orders must stay unread.
    EXPECT_FALSE(parte<db::Dataset>(w, "Q_Pedidos")->isOpen());
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

// Returned routes count by the day of their import, the final day included.
TEST_P(ConsoleWindowTest, ReturnedRoutesOfThePeriodByDay) {
    // The times sit on the edges of the period from 10 to 12: 23:59:59 on day 9 and 0:00 on day 13
    // fall just outside, 0:00 on day 10 and 23:59 on day 12 just inside.
    const QVector<QPair<int, QDateTime>> retornos{{1, momento(9, 23, 59, 59)},
                                                  {2, momento(10, 0)},
                                                  {3, momento(12, 23, 59)},
                                                  {4, momento(13, 0)}};
    for (const auto& [id, data] : retornos)
        insert("KORVA_VEN.RETORNO_ROTEIRIZADOR", {{"ID_RETORNO_ROTEIRIZADOR", id},
                                                  {"CODIGO_EMPRESA", 1},
                                                  {"DATA_IMPORTACAO", data},
                                                  {"SITUACAO", "F"}});
    empresaDaSessao(1);
    Console& w = abrir();
    parte<QDateEdit>(w, "edtDataInicial")->setDate(dia(10));
    parte<QDateEdit>(w, "edtDataFinal")->setDate(dia(12));
    // The list is reread by a direct call, without the search button, so only the two dates set
    // above count.
    w.reabrirRetornos();
    QStringList ids;
    for (int row = 0; row < parte<db::Dataset>(w, "qryRetorno")->recordCount(); ++row)
        ids << parte<db::Dataset>(w, "qryRetorno")
                       ->value(row, "ID_RETORNO_ROTEIRIZADOR")
                       .toString() +
                   ":" + parte<db::Dataset>(w, "qryRetorno")->value(row, "SITUACAODESC").toString();
    // Number and description are checked together, so this also proves that the stored F is shown
    // as Finalizado.
    EXPECT_THAT(ids, ElementsAre("2:Finalizado", "3:Finalizado"));
}

TEST_P(ConsoleWindowTest, ShowingOrdersTabActivatesPending) {
    // Layout 3 is needed because the initial-load tab has to be visible for the click below.
    layoutDaEmpresa(1, 3);
    empresaDaSessao(1);
    Console& w = abrir();
    // The sent tab is chosen first, so that coming back to the orders has something to change;
    // without it the pending tab would be current anyway.
    parte<QTabWidget>(w, "pgPedidos")->setCurrentWidget(parte<QWidget>(w, "tabPedidoEnviado"));
    clicarAba(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tbCargaInicial"));
    clicarAba(parte<QTabWidget>(w, "pgPrincipal"), parte<QWidget>(w, "tabPedidos"));
    EXPECT_EQ(parte<QTabWidget>(w, "pgPedidos")->currentWidget(),
              parte<QWidget>(w, "tabPedidoPendente"));
}

// The pending list opens with its dates and numbers whole and a long name capped; a width the
// person sets is there again when the console is opened another time.
TEST_P(ConsoleWindowTest, PendingGridFitsItsValuesAndKeepsAWidthSetByHand) {
    // The name has to be wider than the cap on a column, or the check that it does not fit would
    // fail.
    const QString longo = "PADARIA PÃO DOURADO COMÉRCIO DE ALIMENTOS, BEBIDAS E CONVENIÊNCIA";
    cliente(20, {{"RAZAO_SOCIAL", longo}});
    pedido(1, {{"CODIGO_CLIENTE", 20}, {"DATA_ENTREGA", momento(15)}});
    // The large quantity makes the totals wide, so that fitting them is a real test of the column
    // width.
    item(1, {{"QUANTIDADE", 123456}});
    empresaDaSessao(1);
    localizar(parte<QWidget>(abrir(), "tabPedidoPendente"));
    QApplication::processEvents(); // as before the list is painted
    auto* grade = parte<widgets::DataGrid>(*janela, "cxGridPendentes");
    ASSERT_EQ(grade->visibleRows().size(), 1);
    const QFontMetrics letras = grade->view()->fontMetrics();
    // Qt insets an item's text by the focus frame margin plus one pixel on each side, so espaco is
    // the width left for the text. With a margin of 2, a column of 100 leaves 94.
    const int margem =
        grade->view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade->view());
    const auto espaco = [&](const QString& campo) {
        return grade->columnWidth(grade->model()->columns().indexOf(campo)) - 2 * (margem + 1);
    };
    for (const QString campo : {"SEQUENCIAL_PEDIDO", "DATA_EMISSAO", "DATA_ENTREGA", "TOTAL_PESO",
                                "TOTAL_QTDE", "NOME_FANTAZIA"})
        EXPECT_LE(letras.horizontalAdvance(grade->text(0, campo)), espaco(campo))
            << campo.toStdString() << " " << grade->text(0, campo).toStdString();
    // The text itself stays whole; only the column is narrower than the name.
    EXPECT_EQ(grade->text(0, "RAZAO_SOCIAL"), longo);
    EXPECT_GT(letras.horizontalAdvance(longo), espaco("RAZAO_SOCIAL"));

    const int nome = grade->model()->columns().indexOf("NOME_FANTAZIA");
    // The width is set on the header, as dragging a column's edge does. It is much narrower than
    // the fitted widths, so finding it again later cannot be chance.
    grade->view()->header()->resizeSection(nome, 61);
    // The old window is destroyed before the next is built, so that a width it keeps on closing is
    // there to be read. abrir alone would build the new window first.
    janela.reset();
    localizar(parte<QWidget>(abrir(), "tabPedidoPendente"));
    QApplication::processEvents();
    // The earlier grid went with the old window, so the pointer has to be fetched again.
    grade = parte<widgets::DataGrid>(*janela, "cxGridPendentes");
    EXPECT_EQ(grade->columnWidth(nome), 61);
    // Another column is still wider, so the 61 was given back to the one column and not to all.
    EXPECT_GT(grade->columnWidth(grade->model()->columns().indexOf("DATA_EMISSAO")), 61);
}

// "Selecionar Todos" under a filter marks only the rows shown; inverting twice restores.
TEST_P(ConsoleWindowTest, MarksFollowTheGridFilter) {
    cliente(20, {{"CIDADE", "SANTOS"}});
    cliente(21, {{"CIDADE", "CAMPINAS"}});
    for (int p = 1; p <= 4; ++p) {
        // Odd orders go to the client in SANTOS and even ones to CAMPINAS, so the filter leaves
        // rows 0 and 2.
        pedido(p, {{"CODIGO_CLIENTE", p % 2 ? 20 : 21}});
        item(p);
    }
    empresaDaSessao(1);
    Console& w = abrir();
    localizar(parte<QWidget>(w, "tabPedidoPendente"));
    ASSERT_EQ(parte<db::Dataset>(w, "Q_Pedidos")->recordCount(), 4);

    parte<widgets::DataGrid>(w, "cxGridPendentes")->setFilterText("CIDADE", "SANTOS");
    QTest::mouseClick(parte<QToolButton>(w, "b_SelecionarTodos"), Qt::LeftButton);
    EXPECT_THAT(marcas(parte<db::Dataset>(w, "Q_Pedidos")), ElementsAre(1, 0, 1, 0));
    // Marking walks through the shown rows and leaves the grid on the last of them, row 2.
    EXPECT_EQ(parte<widgets::DataGrid>(w, "cxGridPendentes")->currentRow(), 2);

    // The filter is removed so that the inversion reaches all four rows; the marks set under it
    // must still be there.
    parte<widgets::DataGrid>(w, "cxGridPendentes")->clearFilters();
    QTest::mouseClick(parte<QToolButton>(w, "b_InverterSelecao"), Qt::LeftButton);
    EXPECT_THAT(marcas(parte<db::Dataset>(w, "Q_Pedidos")), ElementsAre(0, 1, 0, 1));
    QTest::mouseClick(parte<QToolButton>(w, "b_InverterSelecao"), Qt::LeftButton);
    EXPECT_THAT(marcas(parte<db::Dataset>(w, "Q_Pedidos")), ElementsAre(1, 0, 1, 0));
    QTest::mouseClick(parte<QToolButton>(w, "b_DesmarcarTodos"), Qt::LeftButton);
    EXPECT_THAT(marcas(parte<db::Dataset>(w, "Q_Pedidos")), ElementsAre(0, 0, 0, 0));

    localizar(parte<QWidget>(w, "tabPedidoPendente")); // a reread list forgets its marks
    // All rows are marked again first, because after the unmarking above there would be nothing
    // for the reread to forget.
    QTest::mouseClick(parte<QToolButton>(w, "b_SelecionarTodos"), Qt::LeftButton);
    localizar(parte<QWidget>(w, "tabPedidoPendente"));
    EXPECT_THAT(marcas(parte<db::Dataset>(w, "Q_Pedidos")), ElementsAre(0, 0, 0, 0));
}

TEST_P(ConsoleWindowTest, LocalizarRereadsOnlyTheListOfTheTab) {
    pedido(1);
    item(1);
    pedido(2);
    item(2);
    // Only order 2 is marked as sent, so finding it in row 0 shows that the list leaves order 1
    // out.
    integracao(2, "E");
    empresaDaSessao(1);
    Console& w = abrir();
    localizar(parte<QWidget>(w, "tabPedidoEnviado"));
    EXPECT_FALSE(parte<db::Dataset>(w, "Q_Pedidos")->isOpen());
    ASSERT_TRUE(parte<db::Dataset>(w, "Q_PedidosEnviados")->isOpen());
    EXPECT_EQ(parte<db::Dataset>(w, "Q_PedidosEnviados")->value(0, "SEQUENCIAL_PEDIDO").toInt(), 2);
    // The returned routes are read along with the list of the tab, while the pending orders stay
    // closed.
    EXPECT_TRUE(parte<db::Dataset>(w, "qryRetorno")->isOpen());
    // The progress panel must be gone once the search has ended.
    EXPECT_FALSE(parte<widgets::ProgressPanel>(w, "pnlProgressBar")->isVisible());
    EXPECT_EQ(parte<db::Dataset>(w, "Q_PedidosEnviados")->displayFormat("TOTAL_PESO"), "##,##0.00");
}

TEST_P(ConsoleWindowTest, CancelledOrdersAreRedOnTheSentList) {
    // The three situations are told apart by colour alone: L keeps the normal one, while C and R
    // are both expected in red.
    for (const auto& [p, situacao] : QVector<QPair<int, QString>>{{1, "L"}, {2, "C"}, {3, "R"}}) {
        pedido(p, {{"SITUACAO", situacao}});
        item(p);
        integracao(p, "E");
    }
    empresaDaSessao(1);
    Console& w = abrir();
    localizar(parte<QWidget>(w, "tabPedidoEnviado"));
    widgets::GridModel* modelo = parte<widgets::DataGrid>(w, "cxGridEnviados")->model();
    QStringList cores;
    // Rows are addressed by their place in the dataset, so the order in which the grid shows them
    // does not matter. A row without a colour of its own also reads as #000000, the name of an
    // invalid QColor.
    for (int row = 0; row < 3; ++row)
        cores << modelo->data(modelo->indexOfSourceRow(row, 1), Qt::ForegroundRole)
                     .value<QColor>()
                     .name();
    EXPECT_THAT(cores, ElementsAre("#000000", "#ff0000", "#ff0000"));
}

TEST_P(ConsoleWindowTest, EmptyListsNeitherPrintNorExport) {
    empresaDaSessao(1);
    Console& w = abrir();
    // The list is opened but has no rows, so the warning is about missing data and not about an
    // unread list.
    localizar(parte<QWidget>(w, "tabPedidosInconsistente"));
    QTest::mouseClick(parte<QToolButton>(w, "SpeedButton3"), Qt::LeftButton);
    ASSERT_EQ(pessoa.messages.size(), 1);
    EXPECT_EQ(pessoa.messages[0].kind, "warning");
    EXPECT_EQ(pessoa.messages[0].text.toStdString(),
              "ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão");

    localizar(parte<QWidget>(w, "tabPedidoPendente"));
    // The queued name acts as a trap: if either export asked for a file it would be taken, and the
    // count of 1 below would fail.
    pessoa.files.enqueue("/nao/deve/ser/usado.xlsx");
    QTest::mouseClick(parte<QToolButton>(w, "btnExportaExcel"), Qt::LeftButton);
    localizar(parte<QWidget>(w, "tabPedidoEnviado"));
    QTest::mouseClick(parte<QToolButton>(w, "SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(pessoa.files.size(), 1); // no file was asked for
    // The one message is still that of the print button: exporting an empty list does nothing and
    // says nothing.
    EXPECT_EQ(pessoa.messages.size(), 1);
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

TEST_P(ConsoleWindowTest, PrintOpensPreviewWithoutBlocking) {
    // The B puts the order on the inconsistent list, so there is a row to print.
    pedido(1, {{"SITUACAO_SINTEGRA", "B"}});
    item(1);
    empresaDaSessao(1);
    Console& w = abrir();
    localizar(parte<QWidget>(w, "tabPedidosInconsistente"));
    QTest::mouseClick(parte<QToolButton>(w, "SpeedButton3"), Qt::LeftButton);
    // The preview can be found here only because the click has already returned; a preview that
    // blocked would hold the test at the click.
    auto* preview = w.findChild<QPrintPreviewDialog*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(pessoa.messages.isEmpty());
    preview->close();
}

TEST_P(ConsoleWindowTest, LocalizarWithoutCompanyIsAConversionError) {
    empresaDaSessao(77); // not a company of the list
    Console& w = abrir();
    // No entry of the company box matches 77, so nothing is selected, and the search then has no
    // company number to convert.
    EXPECT_EQ(parte<QComboBox>(w, "cmbEmpresa")->currentIndex(), -1);
    QTest::mouseClick(parte<QToolButton>(w, "B_Localizar"), Qt::LeftButton);
    // The failed conversion reaches the error handler set by the fixture and is reported once,
    // before any list is opened.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_THAT(erros[0].toStdString(), ::testing::HasSubstr("não é um valor inteiro válido"));
    EXPECT_FALSE(parte<db::Dataset>(w, "Q_Pedidos")->isOpen());
}

KORVA_BOTH_BACKENDS(ConsoleWindowTest);

} // namespace
