/*
 * Drives the console window: it fills the company box, opens the lists, shows or hides tabs by
 * route planner, and answers the mark, export and print buttons. The selected company and the two
 * dates feed the list queries, while the company's parameters give the layout number that decides
 * which tabs and buttons appear. Tab changes made by the program raise trocasProgramadas_, and
 * paginaPrincipalMudou reads it to tell them from the user's. Controls must be created before
 * events are connected, and both before FormCreate runs.
 */
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "console/ConsultasConsole.h"
#include "console/LayoutRoteirizador.h"
#include "console/ui/PaginaRoteirizados.h"
#include "console/ui/U_RoteirizadosDetalhes.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"
#include "shell/QueryHelpers.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"
#include "widgets/ExportaGridExcel.h"
#include "widgets/GridPrinter.h"
#include "widgets/ProgressPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using console::ListaPedidos;

namespace {

// Counts the console's own tab changes while it lives.
class TrocaProgramada {
  public:
    // A counter rather than a flag lets guards nest: FormShow takes it to 1, ativarAba to 2, and
    // each destructor takes back its own step, also when an exception leaves the scope.
    explicit TrocaProgramada(int& contador) : contador_(contador) { ++contador_; }
    ~TrocaProgramada() { --contador_; }
    TrocaProgramada(const TrocaProgramada&) = delete;
    TrocaProgramada& operator=(const TrocaProgramada&) = delete;

  private:
    int& contador_;
};

// isOpen is tested first, so a closed list counts as having no rows and is never asked whether it
// is empty.
bool temLinhas(const db::Dataset* lista) {
    return lista->isOpen() && !lista->isEmpty();
}

} // namespace

// FormCreate is called from the constructor, so the version of this class runs even if a derived
// class overrides it.
TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget* parent)
    : TF_Single_Form5(parent) {
    criarControles();
    ligarEventos();
    FormCreate();
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao() {
    // The children outlive this body (the base dialog deletes them) and repaint or change page
    // while it hides them: neither their colour rules nor their signals may reach the window.
    cxGridPendentes->setRowColorRule({});
    cxGridEnviados->setRowColorRule({});
    // findChildren searches the whole tree, not only direct children. Just the connections that
    // end at this window are cut; those between the children stay.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    FormDestroy();
}

void TF_IntegracaoPedidosRoteirizacao::FormCreate() {
    TF_Single_Form5::FormCreate();
    F_RoteirizadosDetalhes = new TF_RoteirizadosDetalhes(this);
    TrocaProgramada propria(trocasProgramadas_);
    ativarAba(pgPedidos, tabPedidoPendente);
}

// Each step needs the one before: abrirEmpresas selects the company, abrirParametros reads that
// selection, and layoutExportacao reads the parameters just opened.
void TF_IntegracaoPedidosRoteirizacao::FormShow() {
    TF_Single_Form5::FormShow();
    TrocaProgramada propria(trocasProgramadas_);
    abrirEmpresas();
    abrirParametros();
    // A single reading of the date feeds all four fields, so both periods end on the same day: the
    // orders one starts 30 days earlier, the initial load one 360.
    const QDate hoje = shell::DataServidor().date();
    edtDataInicial->setDate(hoje.addDays(-30));
    edtDataFinal->setDate(hoje);
    cxDtInicialCargaDados->setDate(hoje.addDays(-360));
    cxDtFinalCargaDados->setDate(hoje);
    aplicarLayoutNaExibicao(layoutExportacao());
    ativarAba(pgPrincipal, tabPedidos);
    ativarAba(pgPedidos, tabPedidoPendente);
    pnlProgressBar->hide();
    // The guard is still alive, so these two switches do not get from paginaPrincipalMudou to
    // pgPrincipalChange, and no initial-load list is opened by them.
    ativarAba(pgPrincipal, tbCargaInicial);
    ativarAba(pgPrincipal, tabPedidos);
}

void TF_IntegracaoPedidosRoteirizacao::FormDestroy() {
    TF_Single_Form5::FormDestroy();
    // The details window has this window as its parent, but is deleted here, ahead of the other
    // children. QObject takes it off the parent's list, so it is not deleted twice, and the null
    // pointer makes a repeated delete do nothing.
    delete F_RoteirizadosDetalhes;
    F_RoteirizadosDetalhes = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::abrirEmpresas() {
    console::abrirEmpresas(*Q_Empresa);
    cmbEmpresa->clear();
    // The text is for the user; the company code travels as item data, which currentData() returns
    // to the queries.
    for (int row = 0; row < Q_Empresa->recordCount(); ++row)
        cmbEmpresa->addItem(Q_Empresa->value(row, "RAZAO_SOCIAL").toString(),
                            Q_Empresa->value(row, "CODIGO_EMPRESA"));
    const QVariant corrente = shell::EmpresaCorrente();
    // Index -1 means no selection. It results both from a null current company and from a code
    // that findData does not find in the list.
    cmbEmpresa->setCurrentIndex(corrente.isNull() ? -1 : cmbEmpresa->findData(corrente.toInt()));
}

void TF_IntegracaoPedidosRoteirizacao::abrirParametros() {
    console::abrirParametros(*Q_Parametros, cmbEmpresa->currentData());
}

int TF_IntegracaoPedidosRoteirizacao::codigoEmpresa() const {
    bool ok = false;
    // Converted through text on purpose: an empty selection gives an empty string, which fails and
    // raises the error, whereas QVariant::toInt would quietly give 0 and query company 0.
    const int codigo = cmbEmpresa->currentData().toString().toInt(&ok);
    if (!ok)
        throw shell::Erro(shell::traduzir("'%1' não é um valor inteiro válido")
                              .arg(cmbEmpresa->currentData().toString()));
    return codigo;
}

int TF_IntegracaoPedidosRoteirizacao::layoutExportacao() const {
    // With no parameter row the layout is 0, so callers can compare it without testing the dataset
    // themselves.
    if (!temLinhas(Q_Parametros))
        return 0;
    return Q_Parametros->value(0, "LAYOUT_EXPORTACAO_DADOS").toInt();
}

// Hiding the current tab makes QTabWidget move to another one and signal the change. The guard
// covers all the steps, so such a move is not taken for the user's.
void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen() {
    TrocaProgramada propria(trocasProgramadas_);
    const int layout = layoutExportacao();
    mostrarNaBarra(B_ProcessarRetorno, console::mostraRetorno(layout));
    mostrarAba(pgPedidos, tabPedidoRoteirizado, console::mostraRetorno(layout));
    mostrarAba(pgPrincipal, tbCargaInicial, console::mostraCargaInicial(layout));
}

// The caption and the layout's other changes, applied once when the window is shown.
void TF_IntegracaoPedidosRoteirizacao::aplicarLayoutNaExibicao(int layout) {
    setWindowTitle(shell::traduzir(console::tituloLayout(layout)));
    if (layout == console::LayoutRavex) {
        mostrarAba(pgCargaInicial, tbProdutos, false);
        mostrarAba(pgCargaInicial, tbCargaClientes, false);
        cxGridVeiculos->setColumnVisible("ID_INTEGRACAO_RAVEX", true);
        B_Gerar->setText(shell::traduzir("Enviar"));
        btnCargaVeiculos->setText(shell::traduzir("Enviar"));
    }
    if (layout == console::LayoutRoadnet)
        mostrarAba(pgPrincipal, tbCargaInicial, true);
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp() {
    // Reopens the parameters only; the order lists are read for the new company by
    // B_LocalizarClick.
    abrirParametros();
}

// Returning to the orders page resets its inner tab whoever made the change, but pgPrincipalChange
// runs only when no guard is alive, that is, when the user changed the page.
void TF_IntegracaoPedidosRoteirizacao::paginaPrincipalMudou() {
    if (pgPrincipal->currentWidget() == tabPedidos)
        tabPedidosShow();
    if (trocasProgramadas_ == 0)
        pgPrincipalChange();
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow() {
    TrocaProgramada propria(trocasProgramadas_);
    ativarAba(pgPedidos, tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange() {
    if (pgPrincipal->currentWidget() == tbCargaInicial &&
        layoutExportacao() == console::LayoutRoadnet) {
        TrocaProgramada propria(trocasProgramadas_);
        // The two tabs are shown before the vehicles tab is hidden, so there is always a visible
        // tab to move to.
        mostrarAba(pgCargaInicial, tbCargaClientes, true);
        mostrarAba(pgCargaInicial, tbProdutos, true);
        mostrarAba(pgCargaInicial, tbVeiculos, false);
    }
    // Called directly because the tab changes above ran under the guard; this opens the list of
    // whichever inner tab is now current.
    pgCargaInicialChange();
}

// Products and vehicles are opened on the first visit and not again while they stay open. The
// clients tab has no branch here because its query needs a company and a period; B_LocalizarClick
// loads it.
void TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange() {
    if (pgCargaInicial->currentWidget() == tbProdutos && !qryProdutos->isOpen())
        console::abrirProdutosCarga(*qryProdutos);
    else if (pgCargaInicial->currentWidget() == tbVeiculos && !qryVeiculos->isOpen())
        console::abrirVeiculosCarga(*qryVeiculos);
}

void TF_IntegracaoPedidosRoteirizacao::abrirCargaInicialCliente() {
    // codigoEmpresa is evaluated before the call, so with no company selected the error is raised
    // and the dataset is left as it was. The same holds for reabrirRetornos and abrirLista.
    console::abrirCargaInicialClientes(*Q_CargaIinicialCliente, codigoEmpresa(),
                                       cxDtInicialCargaDados->date(), cxDtFinalCargaDados->date());
}

void TF_IntegracaoPedidosRoteirizacao::reabrirRetornos() {
    console::abrirRetornos(*qryRetorno, codigoEmpresa(), edtDataInicial->date(),
                           edtDataFinal->date());
}

void TF_IntegracaoPedidosRoteirizacao::abrirLista(db::Dataset* lista, ListaPedidos tipo) {
    console::abrirListaPedidos(*lista, tipo, codigoEmpresa(), edtDataInicial->date(),
                               edtDataFinal->date());
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick() {
    // On the initial load page the button loads the clients, whichever inner tab is current, and
    // leaves the order lists alone.
    if (pgPrincipal->currentWidget() == tbCargaInicial) {
        abrirCargaInicialCliente();
        return;
    }
    // Only the list of the current tab is read again. On the returned-routes tab none of the
    // branches applies, and the call to reabrirRetornos below does the whole job.
    QWidget* aba = pgPedidos->currentWidget();
    if (aba == tabPedidoPendente)
        abrirLista(Q_Pedidos, ListaPedidos::Pendentes);
    else if (aba == tabPedidoEnviado)
        abrirLista(Q_PedidosEnviados, ListaPedidos::Enviados);
    else if (aba == tabPedidosInconsistente)
        abrirLista(Q_PedidosInconsistente, ListaPedidos::Inconsistentes);
    reabrirRetornos();
    pnlProgressBar->hide();
    // Lets the pending events run, so that the hidden panel is repainted before the handler
    // returns.
    shell::interacao().processEvents();
}

// 0 clears the marks and any other value sets them. Only the rows visible in the grid are touched,
// so rows left out by a filter keep their marks.
void TF_IntegracaoPedidosRoteirizacao::marcarPendentes(int valor) {
    cxGridPendentes->markVisibleRows(valor != 0);
}

void TF_IntegracaoPedidosRoteirizacao::marcarEnviados(int valor) {
    cxGridEnviados->markVisibleRows(valor != 0);
}

void TF_IntegracaoPedidosRoteirizacao::inverterSelecaoPendentes() {
    cxGridPendentes->invertVisibleMarks();
}

void TF_IntegracaoPedidosRoteirizacao::inverterSelecaoEnviados() {
    cxGridEnviados->invertVisibleMarks();
}

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick() {
    marcarPendentes(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick() {
    marcarPendentes(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick() {
    inverterSelecaoPendentes();
}
void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick() {
    marcarEnviados(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick() {
    marcarEnviados(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick() {
    inverterSelecaoEnviados();
}

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick() {
    // With a closed or empty list the click does nothing, without a message; the print button
    // below warns instead.
    if (temLinhas(Q_Pedidos))
        widgets::ExportaGridExcel(cxGridPendentes->toSheet());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click() {
    if (temLinhas(Q_PedidosEnviados))
        widgets::ExportaGridExcel(cxGridEnviados->toSheet());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click() {
    if (temLinhas(Q_PedidosInconsistente))
        PrintGridInconsistentes->preview(false, this);
    else
        shell::interacao().warning(
            "ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão");
}

// Text colour of a row: red for situation "C", black for the rest. The row must be a dataset row,
// since it goes straight to value().
QColor TF_IntegracaoPedidosRoteirizacao::cxGridPendentesDBTVCustomDrawCell(int row) const {
    return Q_Pedidos->value(row, "SITUACAO").toString() == "C" ? QColor(Qt::red)
                                                               : QColor(Qt::black);
}

QColor TF_IntegracaoPedidosRoteirizacao::cxGridEnviadosDBTVCustomDrawCell(int row) const {
    const QString situacao = Q_PedidosEnviados->value(row, "SITUACAO").toString();
    // The sent list also paints "R" red, which the pending list does not.
    return situacao == "C" || situacao == "R" ? QColor(Qt::red) : QColor(Qt::black);
}

// A toolbar button is shown and hidden through its action.
void TF_IntegracaoPedidosRoteirizacao::mostrarNaBarra(QToolButton* botao, bool visivel) {
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == botao)
            acao->setVisible(visivel);
}

void TF_IntegracaoPedidosRoteirizacao::mostrarAba(QTabWidget* paginas, QWidget* aba, bool visivel) {
    TrocaProgramada propria(trocasProgramadas_);
    // A hidden tab stays in the QTabWidget, so indexOf still finds it when it has to be shown
    // again.
    paginas->setTabVisible(paginas->indexOf(aba), visivel);
}

void TF_IntegracaoPedidosRoteirizacao::ativarAba(QTabWidget* paginas, QWidget* aba) {
    // setCurrentWidget signals the change before it returns, so the guard has to be alive during
    // the call.
    TrocaProgramada propria(trocasProgramadas_);
    paginas->setCurrentWidget(aba);
}
