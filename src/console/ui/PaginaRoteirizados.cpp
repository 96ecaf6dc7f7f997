/*
 * Builds the tab of returned routes: a grid on the left, a column of buttons on the right and a
 * pop-up for the long inconsistency text. Clicking a cell of that text column sends the row to
 * abrirInconsistencias, which fills the pop-up from the dataset and places it under the cell. The
 * buttons are only created here; their clicks are left to the owner.
 */
#include "console/ui/PaginaRoteirizados.h"

#include "console/ui/ControlesConsole.h"
#include "db/Dataset.h"
#include "widgets/DataGrid.h"
#include "widgets/GridModel.h"
#include "widgets/GridView.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using console::ui::botao;
using widgets::GridColumn;

PaginaRoteirizados::PaginaRoteirizados(db::Dataset* retornos, QWidget* parent) : QWidget(parent) {
    setObjectName("tabPedidoRoteirizado");
    // Built apart from the list below because filterable has to be changed before the column is
    // handed to the grid.
    GridColumn inconsistencias = GridColumn::of("INCONSISTENCIAS", "Inconsistências");
    inconsistencias.filterable = false;
    cxGridRota = console::ui::grade(this, "cxGridRota", retornos,
                                    {GridColumn::of("ID_RETORNO_ROTEIRIZADOR", "Código"),
                                     GridColumn::of("DATA_IMPORTACAO", "Data Importação"),
                                     GridColumn::hidden("SITUACAODESC", "Situação"),
                                     GridColumn::hidden("CODIGO_EMPRESA", "Empresa"),
                                     GridColumn::hidden("SITUACAO", "Situação"),
                                     GridColumn::hidden("ARQUIVO"), inconsistencias});
    cxGridRota->setColumnsFitToWidth(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    btnDetalhesRota = botao(Panel1, "btnDetalhesRota", "Detalhes", "Visualizar Detalhes");
    btnExcluirRota = botao(Panel1, "btnExcluirRota", "Excluir", "Excluir Rota");
    btnVisualizarArq =
        botao(Panel1, "btnVisualizarArq", "Arquivo", "Visualizar Arquivo de Retorno");
    auto* botoes = new QVBoxLayout(Panel1);
    for (QToolButton* b : {btnDetalhesRota, btnExcluirRota, btnVisualizarArq})
        botoes->addWidget(b);
    // Keeps the three buttons at the top of the panel.
    botoes->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cxGridRota, 1);
    layout->addWidget(Panel1);

    popupInconsistencias = new QPlainTextEdit(this);
    popupInconsistencias->setObjectName("popupInconsistencias");
    // Qt::Popup turns the editor into a top-level window that closes on a click outside it, though
    // the page still owns it. Changing window flags also hides a widget, so it stays unseen until
    // show().
    popupInconsistencias->setWindowFlags(Qt::Popup);
    popupInconsistencias->setReadOnly(true);
    popupInconsistencias->setLineWrapMode(QPlainTextEdit::NoWrap);
    popupInconsistencias->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    popupInconsistencias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    popupInconsistencias->resize(800, 200);
    // The column is looked up by name on each click, so the test does not depend on a fixed
    // position. The clicked index is a view position; sourceRow turns it into the dataset row that
    // abrirInconsistencias expects.
    connect(cxGridRota->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        widgets::GridModel* model = cxGridRota->model();
        if (model->columns().indexOf("INCONSISTENCIAS") == i.column())
            abrirInconsistencias(model->sourceRow(i));
    });
}

void PaginaRoteirizados::abrirInconsistencias(int sourceRow) {
    // A negative row stands for no dataset row, so there is nothing to show.
    if (sourceRow < 0)
        return;
    popupInconsistencias->setPlainText(
        cxGridRota->dataset()->value(sourceRow, "INCONSISTENCIAS").toString());
    // visualRect answers in viewport coordinates, but a top-level window moves in screen
    // coordinates. With the viewport at (100, 200) and the cell's bottom left at (40, 60), the
    // pop-up opens at (140, 260).
    const QRect celula = cxGridRota->view()->visualRect(cxGridRota->model()->indexOfSourceRow(
        sourceRow, cxGridRota->model()->columns().indexOf("INCONSISTENCIAS")));
    popupInconsistencias->move(cxGridRota->view()->viewport()->mapToGlobal(celula.bottomLeft()));
    popupInconsistencias->show();
}
