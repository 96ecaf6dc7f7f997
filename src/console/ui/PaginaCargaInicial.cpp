/*
 * Builds the initial-load page: an inner tab control with products, vehicles and clients, each a
 * grid over its own dataset with a button to generate the load. The constructor makes the three
 * tabs and then hands each dataset to the method that fills its tab. Products and vehicles are
 * marked row by row, while clients are chosen by a billing period. The code here only creates and
 * arranges; it connects no button to an action and opens no dataset.
 */
#include "console/ui/PaginaCargaInicial.h"

#include "console/ui/ControlesConsole.h"
#include "widgets/DataGrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace console::ui;
using widgets::GridColumn;

// The tabs must exist before the three fill methods run, since each one uses its tab as the parent
// of its controls.
PaginaCargaInicial::PaginaCargaInicial(const Conjuntos& conjuntos, QWidget* parent)
    : QWidget(parent) {
    setObjectName("tbCargaInicial");
    pgCargaInicial = new QTabWidget(this);
    pgCargaInicial->setObjectName("pgCargaInicial");
    tbProdutos = pagina(pgCargaInicial, "tbProdutos", "Produtos");
    tbVeiculos = pagina(pgCargaInicial, "tbVeiculos", "Veículos");
    tbCargaClientes = pagina(pgCargaInicial, "tbCargaClientes", "Clientes");
    criarProdutos(conjuntos.produtos);
    criarVeiculos(conjuntos.veiculos);
    criarClientes(conjuntos.clientes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgCargaInicial);
}

// The codes of group and family are hidden columns: present in the grid's definition but not shown
// beside their descriptions.
void PaginaCargaInicial::criarProdutos(db::Dataset* produtos) {
    QWidget* aba = tbProdutos;
    cxGridProdutos = grade(aba, "cxGridProdutos", produtos,
                           {GridColumn::markOf("SELECIONADO"), GridColumn::of("FAMILIA", "Família"),
                            GridColumn::of("GRUPO", "Grupo"), GridColumn::hidden("CODIGO_GRUPO"),
                            GridColumn::hidden("CODIGO_FAMILIA")});
    btnCargaProdutos = botao(aba, "btnCargaProdutos", "Gerar Carga", "Gerar Carga");
    marcasProdutos =
        widgets::createMarkButtons(aba, {"btnSelecionarTodosProdutos", "btnDesmarcarTodosProdutos",
                                         "btnInverterSelecaoProdutos"});
    // The load button is put in front of the mark buttons, so it stands first in the row under the
    // grid.
    empilhar(aba, cxGridProdutos, QList<QWidget*>{btnCargaProdutos} + marcasProdutos.widgets());
}

void PaginaCargaInicial::criarVeiculos(db::Dataset* veiculos) {
    QWidget* aba = tbVeiculos;
    // Built apart from the list so that it can start invisible and still keep the caption "ID
    // Ravex" for when it is shown.
    GridColumn idRavex = GridColumn::of("ID_INTEGRACAO_RAVEX", "ID Ravex");
    idRavex.visible = false;
    cxGridVeiculos =
        grade(aba, "cxGridVeiculos", veiculos,
              {GridColumn::markOf("SELECIONADO"), GridColumn::of("CODIGO", "Código"), idRavex,
               GridColumn::of("DENOMINACAO", "Descrição"), GridColumn::of("NUMERO_PLACA", "Placa"),
               GridColumn::of("UF_PLACA", "UF"), GridColumn::of("MODELO", "Modelo"),
               GridColumn::of("PROPRIETARIO", "Proprietário")});
    btnCargaVeiculos = botao(aba, "btnCargaVeiculos", "Gerar Carga", "Gerar Carga");
    marcasVeiculos =
        widgets::createMarkButtons(aba, {"btnSelecionarTodosVeiculos", "btnDesmarcarTodosVeiculos",
                                         "btnInverterSelecaoVeiculos"});
    empilhar(aba, cxGridVeiculos, QList<QWidget*>{btnCargaVeiculos} + marcasVeiculos.widgets());
}

// Has no SELECIONADO column and no mark buttons, and its controls stand above the grid, so it
// makes its own layout instead of using empilhar().
void PaginaCargaInicial::criarClientes(db::Dataset* clientes) {
    QWidget* aba = tbCargaClientes;
    cxGridCargaClientes = grade(
        aba, "cxGridCargaClientes", clientes,
        {GridColumn::of("CODIGO_CLIENTE", "Código"), GridColumn::of("RAZAO_SOCIAL", "Razão Social"),
         GridColumn::of("ENDERECO", "Endereço"), GridColumn::of("CEP", "CEP"),
         GridColumn::of("MUNICIPIO", "Cidade"), GridColumn::of("ESTADO", "UF")});
    SpeedButton2 = botao(aba, "SpeedButton2", "Gerar Carga", "Gerar Carga");
    cxDtInicialCargaDados = campoData(aba, "cxDtInicialCargaDados");
    cxDtFinalCargaDados = campoData(aba, "cxDtFinalCargaDados");
    // Reads as one sentence across the row: the button, the label, the first date, "e", the last
    // date. Neither date is given a value here.
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(SpeedButton2);
    periodo->addWidget(rotulo(aba, "Label3", "Clientes com Fatramento entre"));
    periodo->addWidget(cxDtInicialCargaDados);
    periodo->addWidget(rotulo(aba, "Label4", "e"));
    periodo->addWidget(cxDtFinalCargaDados);
    periodo->addStretch(1);
    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(periodo);
    // The stretch factor gives the grid the remaining height and leaves the period row at its
    // natural size.
    layout->addWidget(cxGridCargaClientes, 1);
}
