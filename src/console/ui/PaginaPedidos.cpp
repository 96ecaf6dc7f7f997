/*
 * Builds the orders page: a filter bar above a tab widget with three order grids and the
 * returned-routes tab. The constructor creates the empty tabs first, then one method per order tab
 * fills its tab with a grid bound to the dataset it was given and a set of buttons. Nothing here
 * opens a dataset or reacts to a click; the controls are left in public members for the owner to
 * connect. The three grids share a block of client columns, so a change to that block reaches all
 * of them.
 */
#include "console/ui/PaginaPedidos.h"

#include "console/ui/ControlesConsole.h"
#include "console/ui/PaginaRoteirizados.h"
#include "widgets/DataGrid.h"
#include "widgets/GridPrinter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace console::ui;
using widgets::GridColumn;

namespace {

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

// The order matters. The filter bar and the tabs must exist before the layout takes them, and each
// criar method uses its tab as the parent of its controls, so the tabs are created before those
// calls. The order in which the tabs are added is also their order on screen.
PaginaPedidos::PaginaPedidos(const Conjuntos& conjuntos, QWidget* parent) : QWidget(parent) {
    setObjectName("tabPedidos");
    criarBarraFiltro();
    pgPedidos = new QTabWidget(this);
    pgPedidos->setObjectName("pgPedidos");
    tabPedidoPendente = pagina(pgPedidos, "tabPedidoPendente", "Pendentes");
    tabPedidosInconsistente = pagina(pgPedidos, "tabPedidosInconsistente", "Inconsistentes");
    tabPedidoEnviado = pagina(pgPedidos, "tabPedidoEnviado", "Enviados");
    tabPedidoRoteirizado = new PaginaRoteirizados(conjuntos.retornos, pgPedidos);
    pgPedidos->addTab(tabPedidoRoteirizado, "Roteirizados");
    criarPendentes(conjuntos.pendentes);
    criarInconsistentes(conjuntos.inconsistentes);
    criarEnviados(conjuntos.enviados);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTop);
    // Stretch 1 gives the tabs all the spare height, while the filter bar keeps its own.
    layout->addWidget(pgPedidos, 1);
}

// The printer is no child widget: it goes with the page.
PaginaPedidos::~PaginaPedidos() {
    // The destructor body runs before QWidget deletes the children, so the printer goes while the
    // page's controls still exist.
    delete PrintGridInconsistentes;
}

void PaginaPedidos::criarBarraFiltro() {
    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    cmbEmpresa = new QComboBox(pnlTop);
    cmbEmpresa->setObjectName("cmbEmpresa");
    // Reserves room for about 40 characters, so the width does not hang on the company names,
    // which are not loaded yet at this point.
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
    // The stretch takes the spare width and keeps the labels and fields together on the left.
    linha->addStretch(1);
}

void PaginaPedidos::criarPendentes(db::Dataset* pendentes) {
    QVector<GridColumn> colunas{GridColumn::markOf("SELECIONADO"),
                                GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("SEQUENCIAL_ROMANEIO", "Romaneio"),
                                GridColumn::of("RAZAO_SOCIAL", "Razão Social")};
    // The shared block goes between the columns of this list and its last one: 4 + 8 + 1 gives 13
    // columns, in that order on screen.
    colunas << colunasCliente() << GridColumn::of("NOME", "Região Venda");
    QWidget* aba = tabPedidoPendente;
    cxGridPendentes = grade(aba, "cxGridPendentes", pendentes, colunas);
    // The names are given in the order select all, clear all, invert. They become part of the
    // lookup by objectName, so renaming one can break a search for it.
    marcasPendentes = widgets::createMarkButtons(
        aba, {"b_SelecionarTodos", "b_DesmarcarTodos", "b_InverterSelecao"});
    btnExportaExcel = botao(aba, "btnExportaExcel", "Excel", kConferenciaExcel);
    empilhar(aba, cxGridPendentes, marcasPendentes.widgets() << btnExportaExcel);
}

// This list has no mark column and so no mark buttons; its rows can only be grouped and printed.
void PaginaPedidos::criarInconsistentes(db::Dataset* inconsistentes) {
    QVector<GridColumn> colunas{GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("SEQUENCIAL_ROMANEIO", "Romaneio"),
                                GridColumn::of("SITUACAO_SINTEGRA", "Motivo"),
                                GridColumn::of("RAZAO_SOCIAL", "Razão Social")};
    colunas << colunasCliente() << GridColumn::of("NOME", "Região Venda");
    QWidget* aba = tabPedidosInconsistente;
    cxGridInconsistentes = grade(aba, "cxGridInconsistentes", inconsistentes, colunas);
    cxGridInconsistentes->setGroupingBoxVisible(true);
    SpeedButton3 = botao(aba, "SpeedButton3", "Imprimir", "Imprimir");
    empilhar(aba, cxGridInconsistentes, {SpeedButton3});

    // The printer takes the grid pointer, so it is created after cxGridInconsistentes is set.
    PrintGridInconsistentes = new widgets::GridPrinter(cxGridInconsistentes, this);
    PrintGridInconsistentes->setObjectName("PrintGridInconsistentes");
    // Bound as a reference, so the assignments below change the printer's own settings; a copy
    // would lose them.
    widgets::PrintSettings& folha = PrintGridInconsistentes->settings();
    folha.orientation = QPageLayout::Landscape;
    folha.margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    // Header and footer are in millimetres; 6.35 is half of the 12.7 used for the margins.
    folha.headerMm = 6.35;
    folha.footerMm = 6.35;
    folha.shading = true;
    folha.fitToWidth = true;
}

void PaginaPedidos::criarEnviados(db::Dataset* enviados) {
    QVector<GridColumn> colunas{GridColumn::markOf("SELECIONADO"),
                                GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                GridColumn::of("RAZAO_SOCIAL", "Cliente")};
    // Three own columns, the eight shared ones and the file name make 12.
    colunas << colunasCliente() << GridColumn::of("NOME_ARQUIVO", "Arquivo");
    QWidget* aba = tabPedidoEnviado;
    cxGridEnviados = grade(aba, "cxGridEnviados", enviados, colunas);
    cxGridEnviados->setGroupingBoxVisible(true);
    marcasEnviados =
        widgets::createMarkButtons(aba, {"b_SelecionarTodosEnviados", "b_DesmarcarTodosEnviados",
                                         "b_InverterSelecaoEnviados"});
    SpeedButton1 = botao(aba, "SpeedButton1", "Excel", kConferenciaExcel);
    empilhar(aba, cxGridEnviados, marcasEnviados.widgets() << SpeedButton1);
}
