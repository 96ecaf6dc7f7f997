// The console's controls: toolbar, filter bar, the pages with their grids and buttons, the
// progress panel and the datasets, named as the handlers and other runs know them.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "db/Dataset.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"
#include "widgets/GridPrinter.h"
#include "widgets/ProgressPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::DataGrid;
using widgets::GridColumn;

namespace {

const QString kSelecionarTodos = QStringLiteral("Selecionar Todos");
const QString kDesmarcarTodos = QStringLiteral("Desmarcar Todos");
const QString kInverterSelecao = QStringLiteral("Inverter Seleção");
const QString kConferenciaExcel = QStringLiteral("Gerar arquivo de Conferência no Excel");

db::Dataset* conjunto(QObject* dono, const QString& nome) {
    auto* dataset = new db::Dataset(dono);
    dataset->setObjectName(nome);
    return dataset;
}

DataGrid* grade(QWidget* pai, const QString& nome, db::Dataset* dados,
                const QVector<GridColumn>& colunas) {
    auto* grid = new DataGrid(pai);
    grid->setObjectName(nome);
    grid->setColumns(colunas);
    grid->setDataset(dados);
    return grid;
}

QDateEdit* campoData(QWidget* pai, const QString& nome) {
    auto* campo = new QDateEdit(pai);
    campo->setObjectName(nome);
    campo->setDisplayFormat("dd/MM/yyyy");
    campo->setCalendarPopup(true);
    return campo;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* label = new QLabel(texto, pai);
    label->setObjectName(nome);
    return label;
}

QWidget* pagina(QTabWidget* paginas, const QString& nome, const QString& titulo) {
    auto* aba = new QWidget(paginas);
    aba->setObjectName(nome);
    paginas->addTab(aba, titulo);
    return aba;
}

// A page holding a grid over a row of buttons.
void empilhar(QWidget* aba, QWidget* grid, const QList<QWidget*>& botoes) {
    auto* layout = new QVBoxLayout(aba);
    layout->addWidget(grid, 1);
    auto* linha = new QHBoxLayout;
    for (QWidget* b : botoes)
        linha->addWidget(b);
    linha->addStretch(1);
    layout->addLayout(linha);
}

// The columns the three order grids share after their first ones.
QVector<GridColumn> colunasCliente() {
    return {GridColumn::of("NOME_FANTAZIA", "Nome Fantasia"),
            GridColumn::of("BAIRRO", "Bairro"),
            GridColumn::of("CIDADE", "Cidade"),
            GridColumn::of("REPRESENTANTE", "Vendedor"),
            GridColumn::of("DATA_EMISSAO", "Emissão"),
            GridColumn::of("DATA_ENTREGA", "Entrega"),
            GridColumn::of("TOTAL_PESO", "Peso"),
            GridColumn::of("TOTAL_QTDE", "Volumes")};
}

} // namespace

QToolButton* TF_IntegracaoPedidosRoteirizacao::botao(QWidget* pai, const QString& nome,
                                                     const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

void TF_IntegracaoPedidosRoteirizacao::criarControles() {
    setWindowTitle("Integração Roteirização");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1024, 588);
    B_Localizar = addToolButton("B_Localizar", "&Localizar", "Localizar Pedidos");
    B_Gerar = addToolButton("B_Gerar", "&Gerar", "Gerar Arquivo Exportação");
    B_ProcessarRetorno =
        addToolButton("B_ProcessarRetorno", "&Processar Retorno", "Processar Arquivo de Retorno");

    Q_Empresa = conjunto(this, "Q_Empresa");
    Q_Parametros = conjunto(this, "Q_Parametros");
    Q_Pedidos = conjunto(this, "Q_Pedidos");
    Q_PedidosInconsistente = conjunto(this, "Q_PedidosInconsistente");
    Q_PedidosEnviados = conjunto(this, "Q_PedidosEnviados");
    qryRetorno = conjunto(this, "qryRetorno");
    qryProdutos = conjunto(this, "qryProdutos");
    qryVeiculos = conjunto(this, "qryVeiculos");
    Q_CargaIinicialCliente = conjunto(this, "Q_CargaIinicialCliente");

    pgPrincipal = new QTabWidget(this);
    pgPrincipal->setObjectName("pgPrincipal");
    tabPedidos = criarPaginaPedidos();
    pgPrincipal->addTab(tabPedidos, "Pedidos");
    tbCargaInicial = criarPaginaCargaInicial();
    pgPrincipal->addTab(tbCargaInicial, "Carga Inicial");
    conteudo()->addWidget(pgPrincipal, 1);

    pnlProgressBar = new widgets::ProgressPanel(this);
    pnlProgressBar->setObjectName("pnlProgressBar");
    pnlProgressBar->bar()->setObjectName("cxProgressBar");
    pnlProgressBar->label()->setObjectName("cxLblProgressBar");
    conteudo()->addWidget(pnlProgressBar);
}

void TF_IntegracaoPedidosRoteirizacao::criarBarraFiltro(QWidget* pai) {
    pnlTop = new QWidget(pai);
    pnlTop->setObjectName("pnlTop");
    cmbEmpresa = new QComboBox(pnlTop);
    cmbEmpresa->setObjectName("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(40);
    edtDataInicial = campoData(pnlTop, "edtDataInicial");
    edtDataFinal = campoData(pnlTop, "edtDataFinal");
    auto* linha = new QHBoxLayout(pnlTop);
    linha->addWidget(rotulo(pnlTop, "Label1", "Empresa"));
    linha->addWidget(cmbEmpresa);
    linha->addSpacing(12);
    linha->addWidget(rotulo(pnlTop, "Label2", "Período"));
    linha->addWidget(edtDataInicial);
    linha->addWidget(edtDataFinal);
    linha->addStretch(1);
}

QWidget* TF_IntegracaoPedidosRoteirizacao::criarPaginaPedidos() {
    auto* aba = new QWidget(pgPrincipal);
    aba->setObjectName("tabPedidos");
    criarBarraFiltro(aba);
    pgPedidos = new QTabWidget(aba);
    pgPedidos->setObjectName("pgPedidos");
    tabPedidoPendente = pagina(pgPedidos, "tabPedidoPendente", "Pendentes");
    tabPedidosInconsistente = pagina(pgPedidos, "tabPedidosInconsistente", "Inconsistentes");
    tabPedidoEnviado = pagina(pgPedidos, "tabPedidoEnviado", "Enviados");
    tabPedidoRoteirizado = pagina(pgPedidos, "tabPedidoRoteirizado", "Roteirizados");
    criarPaginaPendentes();
    criarPaginaInconsistentes();
    criarPaginaEnviados();
    criarPaginaRoteirizados();
    auto* layout = new QVBoxLayout(aba);
    layout->addWidget(pnlTop);
    layout->addWidget(pgPedidos, 1);
    return aba;
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaPendentes() {
    QVector<GridColumn> colunas{GridColumn::markOf("SELECIONADO"),
                                GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("SEQUENCIAL_ROMANEIO", "Romaneio"),
                                GridColumn::of("RAZAO_SOCIAL", "Razão Social")};
    colunas << colunasCliente() << GridColumn::of("NOME", "Região Venda");
    QWidget* aba = tabPedidoPendente;
    cxGridPendentes = grade(aba, "cxGridPendentes", Q_Pedidos, colunas);
    b_SelecionarTodos = botao(aba, "b_SelecionarTodos", kSelecionarTodos, kSelecionarTodos);
    b_DesmarcarTodos = botao(aba, "b_DesmarcarTodos", kDesmarcarTodos, kDesmarcarTodos);
    b_InverterSelecao = botao(aba, "b_InverterSelecao", kInverterSelecao, kInverterSelecao);
    btnExportaExcel = botao(aba, "btnExportaExcel", "Excel", kConferenciaExcel);
    empilhar(aba, cxGridPendentes,
             {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnExportaExcel});
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaInconsistentes() {
    QVector<GridColumn> colunas{GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("SEQUENCIAL_ROMANEIO", "Romaneio"),
                                GridColumn::of("SITUACAO_SINTEGRA", "Motivo"),
                                GridColumn::of("RAZAO_SOCIAL", "Razão Social")};
    colunas << colunasCliente() << GridColumn::of("NOME", "Região Venda");
    QWidget* aba = tabPedidosInconsistente;
    cxGridInconsistentes = grade(aba, "cxGridInconsistentes", Q_PedidosInconsistente, colunas);
    cxGridInconsistentes->setGroupingBoxVisible(true);
    SpeedButton3 = botao(aba, "SpeedButton3", "Imprimir", "Imprimir");
    empilhar(aba, cxGridInconsistentes, {SpeedButton3});

    PrintGridInconsistentes = new widgets::GridPrinter(cxGridInconsistentes, this);
    PrintGridInconsistentes->setObjectName("PrintGridInconsistentes");
    widgets::PrintSettings& folha = PrintGridInconsistentes->settings();
    folha.orientation = QPageLayout::Landscape;
    folha.margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    folha.headerMm = 6.35;
    folha.footerMm = 6.35;
    folha.shading = true;
    folha.fitToWidth = true;
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaEnviados() {
    QVector<GridColumn> colunas{GridColumn::markOf("SELECIONADO"),
                                GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("RAZAO_SOCIAL", "Cliente")};
    colunas << colunasCliente() << GridColumn::of("NOME_ARQUIVO", "Arquivo");
    QWidget* aba = tabPedidoEnviado;
    cxGridEnviados = grade(aba, "cxGridEnviados", Q_PedidosEnviados, colunas);
    cxGridEnviados->setGroupingBoxVisible(true);
    b_SelecionarTodosEnviados =
        botao(aba, "b_SelecionarTodosEnviados", kSelecionarTodos, kSelecionarTodos);
    b_DesmarcarTodosEnviados =
        botao(aba, "b_DesmarcarTodosEnviados", kDesmarcarTodos, kDesmarcarTodos);
    b_InverterSelecaoEnviados =
        botao(aba, "b_InverterSelecaoEnviados", kInverterSelecao, kInverterSelecao);
    SpeedButton1 = botao(aba, "SpeedButton1", "Excel", kConferenciaExcel);
    empilhar(aba, cxGridEnviados,
             {b_SelecionarTodosEnviados, b_DesmarcarTodosEnviados, b_InverterSelecaoEnviados,
              SpeedButton1});
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaRoteirizados() {
    QWidget* aba = tabPedidoRoteirizado;
    GridColumn inconsistencias = GridColumn::of("INCONSISTENCIAS", "Inconsistências");
    inconsistencias.filterable = false;
    cxGridRota = grade(aba, "cxGridRota", qryRetorno,
                       {GridColumn::of("ID_RETORNO_ROTEIRIZADOR", "Código"),
                        GridColumn::of("DATA_IMPORTACAO", "Data Importação"),
                        GridColumn::hidden("SITUACAODESC", "Situação"),
                        GridColumn::hidden("CODIGO_EMPRESA", "Empresa"),
                        GridColumn::hidden("SITUACAO", "Situação"), GridColumn::hidden("ARQUIVO"),
                        inconsistencias});
    cxGridRota->setColumnsFitToWidth(true);
    Panel1 = new QWidget(aba);
    Panel1->setObjectName("Panel1");
    btnDetalhesRota = botao(Panel1, "btnDetalhesRota", "Detalhes", "Visualizar Detalhes");
    btnExcluirRota = botao(Panel1, "btnExcluirRota", "Excluir", "Excluir Rota");
    btnVisualizarArq =
        botao(Panel1, "btnVisualizarArq", "Arquivo", "Visualizar Arquivo de Retorno");
    auto* botoes = new QVBoxLayout(Panel1);
    for (QToolButton* b : {btnDetalhesRota, btnExcluirRota, btnVisualizarArq})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* layout = new QHBoxLayout(aba);
    layout->addWidget(cxGridRota, 1);
    layout->addWidget(Panel1);
}

QWidget* TF_IntegracaoPedidosRoteirizacao::criarPaginaCargaInicial() {
    auto* aba = new QWidget(pgPrincipal);
    aba->setObjectName("tbCargaInicial");
    pgCargaInicial = new QTabWidget(aba);
    pgCargaInicial->setObjectName("pgCargaInicial");
    tbProdutos = pagina(pgCargaInicial, "tbProdutos", "Produtos");
    tbVeiculos = pagina(pgCargaInicial, "tbVeiculos", "Veículos");
    tbCargaClientes = pagina(pgCargaInicial, "tbCargaClientes", "Clientes");
    criarPaginaProdutos();
    criarPaginaVeiculos();
    criarPaginaClientes();
    auto* layout = new QVBoxLayout(aba);
    layout->addWidget(pgCargaInicial);
    return aba;
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaProdutos() {
    QWidget* aba = tbProdutos;
    cxGridProdutos = grade(aba, "cxGridProdutos", qryProdutos,
                           {GridColumn::markOf("SELECIONADO"), GridColumn::of("FAMILIA", "Família"),
                            GridColumn::of("GRUPO", "Grupo"), GridColumn::hidden("CODIGO_GRUPO"),
                            GridColumn::hidden("CODIGO_FAMILIA")});
    btnCargaProdutos = botao(aba, "btnCargaProdutos", "Gerar Carga", "Gerar Carga");
    btnSelecionarTodosProdutos =
        botao(aba, "btnSelecionarTodosProdutos", kSelecionarTodos, kSelecionarTodos);
    btnDesmarcarTodosProdutos =
        botao(aba, "btnDesmarcarTodosProdutos", kDesmarcarTodos, kDesmarcarTodos);
    btnInverterSelecaoProdutos =
        botao(aba, "btnInverterSelecaoProdutos", kInverterSelecao, kInverterSelecao);
    empilhar(aba, cxGridProdutos,
             {btnCargaProdutos, btnSelecionarTodosProdutos, btnDesmarcarTodosProdutos,
              btnInverterSelecaoProdutos});
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaVeiculos() {
    QWidget* aba = tbVeiculos;
    GridColumn idRavex = GridColumn::of("ID_INTEGRACAO_RAVEX", "ID Ravex");
    idRavex.visible = false;
    cxGridVeiculos =
        grade(aba, "cxGridVeiculos", qryVeiculos,
              {GridColumn::markOf("SELECIONADO"), GridColumn::of("CODIGO", "Código"), idRavex,
               GridColumn::of("DENOMINACAO", "Descrição"), GridColumn::of("NUMERO_PLACA", "Placa"),
               GridColumn::of("UF_PLACA", "UF"), GridColumn::of("MODELO", "Modelo"),
               GridColumn::of("PROPRIETARIO", "Proprietário")});
    btnCargaVeiculos = botao(aba, "btnCargaVeiculos", "Gerar Carga", "Gerar Carga");
    btnSelecionarTodosVeiculos =
        botao(aba, "btnSelecionarTodosVeiculos", kSelecionarTodos, kSelecionarTodos);
    btnDesmarcarTodosVeiculos =
        botao(aba, "btnDesmarcarTodosVeiculos", kDesmarcarTodos, kDesmarcarTodos);
    btnInverterSelecaoVeiculos =
        botao(aba, "btnInverterSelecaoVeiculos", kInverterSelecao, kInverterSelecao);
    empilhar(aba, cxGridVeiculos,
             {btnCargaVeiculos, btnSelecionarTodosVeiculos, btnDesmarcarTodosVeiculos,
              btnInverterSelecaoVeiculos});
}

void TF_IntegracaoPedidosRoteirizacao::criarPaginaClientes() {
    QWidget* aba = tbCargaClientes;
    cxGridCargaClientes = grade(
        aba, "cxGridCargaClientes", Q_CargaIinicialCliente,
        {GridColumn::of("CODIGO_CLIENTE", "Código"), GridColumn::of("RAZAO_SOCIAL", "Razão Social"),
         GridColumn::of("ENDERECO", "Endereço"), GridColumn::of("CEP", "CEP"),
         GridColumn::of("MUNICIPIO", "Cidade"), GridColumn::of("ESTADO", "UF")});
    SpeedButton2 = botao(aba, "SpeedButton2", "Gerar Carga", "Gerar Carga");
    cxDtInicialCargaDados = campoData(aba, "cxDtInicialCargaDados");
    cxDtFinalCargaDados = campoData(aba, "cxDtFinalCargaDados");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(SpeedButton2);
    periodo->addWidget(rotulo(aba, "Label3", "Clientes com Fatramento entre"));
    periodo->addWidget(cxDtInicialCargaDados);
    periodo->addWidget(rotulo(aba, "Label4", "e"));
    periodo->addWidget(cxDtFinalCargaDados);
    periodo->addStretch(1);
    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(periodo);
    layout->addWidget(cxGridCargaClientes, 1);
}

void TF_IntegracaoPedidosRoteirizacao::ligarEventos() {
    using F = TF_IntegracaoPedidosRoteirizacao;
    const auto clique = [this](QToolButton* b, void (F::*handler)()) {
        connect(b, &QToolButton::clicked, this, shell::guard(this, handler));
    };
    clique(B_Localizar, &F::B_LocalizarClick);
    clique(B_Gerar, &F::B_GerarClick);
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
}
