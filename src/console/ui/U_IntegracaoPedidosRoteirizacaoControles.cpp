// The console's controls: toolbar, the pages with their grids and buttons, the progress panel
// and the datasets, named as the handlers and other runs know them.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "console/ui/ControlesConsole.h"
#include "console/ui/PaginaCargaInicial.h"
#include "console/ui/PaginaPedidos.h"
#include "console/ui/PaginaRoteirizados.h"
#include "db/Dataset.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"
#include "widgets/ProgressPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using console::ui::conjunto;

// Builds the window in dependency order: toolbar, datasets, pages, then the progress panel. Each
// page is adopted as soon as it is built, because addTab below it uses the member that the
// adoption fills. No signal is connected here; ligarEventos does that and needs these members set.
void TF_IntegracaoPedidosRoteirizacao::criarControles() {
    setWindowTitle("Integração Roteirização");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1024, 588); // the design size, the one a restore returns to
    // The maximized state is added to the current flags, so the size set just before stays as the
    // normal size.
    setWindowState(windowState() | Qt::WindowMaximized);
    B_Localizar = addToolButton("B_Localizar", "&Localizar", "Localizar Pedidos");
    B_Gerar = addToolButton("B_Gerar", "&Gerar", "Gerar Arquivo Exportação");
    B_Validar =
        addToolButton("B_Validar", "Validar", "Validar os pedidos marcados antes da exportação");
    B_ProcessarRetorno =
        addToolButton("B_ProcessarRetorno", "&Processar Retorno", "Processar Arquivo de Retorno");
    // Has to come before the pages, whose constructors take the dataset pointers by value; built
    // earlier, they would receive pointers not yet set.
    criarConjuntos();

    pgPrincipal = new QTabWidget(this);
    pgPrincipal->setObjectName("pgPrincipal");
    auto* pedidos = new PaginaPedidos(
        {Q_Pedidos, Q_PedidosInconsistente, Q_PedidosEnviados, qryRetorno}, pgPrincipal);
    // Sets tabPedidos, which the next line hands to the tab widget.
    adotarPaginaPedidos(pedidos);
    pgPrincipal->addTab(tabPedidos, "Pedidos");
    auto* carga =
        new PaginaCargaInicial({qryProdutos, qryVeiculos, Q_CargaIinicialCliente}, pgPrincipal);
    adotarPaginaCargaInicial(carga);
    pgPrincipal->addTab(tbCargaInicial, "Carga Inicial");
    // Stretch 1 gives the tabs the spare height, while the progress panel added below them takes
    // only what it needs.
    conteudo()->addWidget(pgPrincipal, 1);

    pnlProgressBar = new widgets::ProgressPanel(this);
    pnlProgressBar->setObjectName("pnlProgressBar");
    // The bar and the label are made by the panel itself, so only their object names are set here.
    pnlProgressBar->bar()->setObjectName("cxProgressBar");
    pnlProgressBar->label()->setObjectName("cxLblProgressBar");
    conteudo()->addWidget(pnlProgressBar);
}

// Each dataset gets its member's name as its object name, down to the doubled i in
// Q_CargaIinicialCliente. When a member is renamed, the string has to be changed with it to keep
// the two equal.
void TF_IntegracaoPedidosRoteirizacao::criarConjuntos() {
    Q_Empresa = conjunto(this, "Q_Empresa");
    Q_Parametros = conjunto(this, "Q_Parametros");
    Q_Pedidos = conjunto(this, "Q_Pedidos");
    Q_PedidosInconsistente = conjunto(this, "Q_PedidosInconsistente");
    Q_PedidosEnviados = conjunto(this, "Q_PedidosEnviados");
    qryRetorno = conjunto(this, "qryRetorno");
    qryProdutos = conjunto(this, "qryProdutos");
    qryVeiculos = conjunto(this, "qryVeiculos");
    Q_CargaIinicialCliente = conjunto(this, "Q_CargaIinicialCliente");
}

// Copies pointers from the page into the form's members, so handlers can use the controls without
// knowing which page holds them. Nothing is created here, and both names refer to the same widget.
// A control added to the page needs its own line here before a handler can reach it through the
// form.
void TF_IntegracaoPedidosRoteirizacao::adotarPaginaPedidos(PaginaPedidos* p) {
    tabPedidos = p;
    pnlTop = p->pnlTop;
    cmbEmpresa = p->cmbEmpresa;
    edtDataInicial = p->edtDataInicial;
    edtDataFinal = p->edtDataFinal;
    pgPedidos = p->pgPedidos;
    tabPedidoPendente = p->tabPedidoPendente;
    tabPedidosInconsistente = p->tabPedidosInconsistente;
    tabPedidoEnviado = p->tabPedidoEnviado;
    tabPedidoRoteirizado = p->tabPedidoRoteirizado;
    cxGridPendentes = p->cxGridPendentes;
    // The page groups its three mark buttons in one structure; the form spreads them over three
    // members, one for each click handler.
    b_SelecionarTodos = p->marcasPendentes.selectAll;
    b_DesmarcarTodos = p->marcasPendentes.clearAll;
    b_InverterSelecao = p->marcasPendentes.invert;
    btnExportaExcel = p->btnExportaExcel;
    cxGridInconsistentes = p->cxGridInconsistentes;
    SpeedButton3 = p->SpeedButton3;
    PrintGridInconsistentes = p->PrintGridInconsistentes;
    cxGridEnviados = p->cxGridEnviados;
    b_SelecionarTodosEnviados = p->marcasEnviados.selectAll;
    b_DesmarcarTodosEnviados = p->marcasEnviados.clearAll;
    b_InverterSelecaoEnviados = p->marcasEnviados.invert;
    SpeedButton1 = p->SpeedButton1;
    // The routed tab is a page class of its own, so its grid and buttons are taken from it and not
    // from the orders page.
    PaginaRoteirizados* rotas = p->tabPedidoRoteirizado;
    cxGridRota = rotas->cxGridRota;
    Panel1 = rotas->Panel1;
    btnDetalhesRota = rotas->btnDetalhesRota;
    btnExcluirRota = rotas->btnExcluirRota;
    btnVisualizarArq = rotas->btnVisualizarArq;
}

// Does for the initial-load page what adotarPaginaPedidos does for the orders page. It must run
// before ligarEventos, which reads the buttons and pgCargaInicial from the members filled here.
void TF_IntegracaoPedidosRoteirizacao::adotarPaginaCargaInicial(PaginaCargaInicial* p) {
    tbCargaInicial = p;
    pgCargaInicial = p->pgCargaInicial;
    tbProdutos = p->tbProdutos;
    tbVeiculos = p->tbVeiculos;
    tbCargaClientes = p->tbCargaClientes;
    cxGridProdutos = p->cxGridProdutos;
    btnCargaProdutos = p->btnCargaProdutos;
    btnSelecionarTodosProdutos = p->marcasProdutos.selectAll;
    btnDesmarcarTodosProdutos = p->marcasProdutos.clearAll;
    btnInverterSelecaoProdutos = p->marcasProdutos.invert;
    cxGridVeiculos = p->cxGridVeiculos;
    btnCargaVeiculos = p->btnCargaVeiculos;
    btnSelecionarTodosVeiculos = p->marcasVeiculos.selectAll;
    btnDesmarcarTodosVeiculos = p->marcasVeiculos.clearAll;
    btnInverterSelecaoVeiculos = p->marcasVeiculos.invert;
    cxGridCargaClientes = p->cxGridCargaClientes;
    SpeedButton2 = p->SpeedButton2;
    cxDtInicialCargaDados = p->cxDtInicialCargaDados;
    cxDtFinalCargaDados = p->cxDtFinalCargaDados;
}

void TF_IntegracaoPedidosRoteirizacao::ligarEventos() {
    using F = TF_IntegracaoPedidosRoteirizacao;
    const auto clique = [this](QToolButton* b, void (F::*handler)()) {
        connect(b, &QToolButton::clicked, this, shell::guard(this, handler));
    };
    clique(B_Localizar, &F::B_LocalizarClick);
    clique(B_Gerar, &F::B_GerarClick);
    clique(B_Validar, &F::B_ValidarClick);
    clique(B_ProcessarRetorno, &F::B_ProcessarRetornoClick);
    clique(b_SelecionarTodos, &F::b_SelecionarTodosClick);
    clique(b_DesmarcarTodos, &F::b_DesmarcarTodosClick);
    clique(b_InverterSelecao, &F::b_InverterSelecaoClick);
    clique(b_SelecionarTodosEnviados, &F::b_SelecionarTodosEnviadosClick);
    clique(b_DesmarcarTodosEnviados, &F::b_DesmarcarTodosEnviadosClick);
    clique(b_InverterSelecaoEnviados, &F::b_InverterSelecaoEnviadosClick);
    clique(btnExportaExcel, &F::btnExportaExcelClick);
    clique(SpeedButton1, &F::SpeedButton1Click);
    clique(SpeedButton3, &F::SpeedButton3Click);
    clique(btnCargaProdutos, &F::btnCargaProdutosClick);
    clique(btnCargaVeiculos, &F::btnCargaVeiculosClick);
    clique(SpeedButton2, &F::SpeedButton2Click);
    clique(btnSelecionarTodosProdutos, &F::btnSelecionarTodosProdutosClick);
    clique(btnDesmarcarTodosProdutos, &F::btnDesmarcarTodosProdutosClick);
    clique(btnInverterSelecaoProdutos, &F::btnInverterSelecaoProdutosClick);
    clique(btnSelecionarTodosVeiculos, &F::btnSelecionarTodosVeiculosClick);
    clique(btnDesmarcarTodosVeiculos, &F::btnDesmarcarTodosVeiculosClick);
    clique(btnInverterSelecaoVeiculos, &F::btnInverterSelecaoVeiculosClick);
    connect(cmbEmpresa, &QComboBox::activated, this, shell::guard(this, &F::cmbEmpresaCloseUp));
    connect(pgPrincipal, &QTabWidget::currentChanged, this,
            shell::guard(this, &F::paginaPrincipalMudou));
    connect(pgCargaInicial, &QTabWidget::currentChanged, this, [this] {
        if (trocasProgramadas_ == 0)
            shell::guarded([this] { pgCargaInicialChange(); });
    });
    connect(Q_Parametros, &db::Dataset::opened, this,
            shell::guard(this, &F::Q_ParametrosAfterOpen));
    cxGridPendentes->setRowColorRule(
        [this](int row) { return cxGridPendentesDBTVCustomDrawCell(row); });
    cxGridEnviados->setRowColorRule(
        [this](int row) { return cxGridEnviadosDBTVCustomDrawCell(row); });
    ligarEventosRoteirizados();
    ligarHistorico();
}
