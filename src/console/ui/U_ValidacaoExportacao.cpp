/*
 * Lists the problems found by the export check, one per row, and can export them to Excel. The
 * rows arrive complete in a dataset filled by the caller; the window only displays them, colours
 * them by severity and passes the grid's sheet to the exporter.
 */
#include "console/ui/U_ValidacaoExportacao.h"

#include "db/Dataset.h"
#include "shell/Guard.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"
#include "widgets/ExportaGridExcel.h"

#include <QColor>
#include <QToolButton>
#include <QVBoxLayout>

// The dataset stays with the caller and must outlive the window. B_ValidarClick declares it before
// the window, so it is destroyed after it.
TF_ValidacaoExportacao::TF_ValidacaoExportacao(db::Dataset& problemas, QWidget* parent)
    : TF_Single_Form5(parent), problemas_(problemas) {
    setObjectName("F_ValidacaoExportacao");
    setWindowTitle("Validação da Exportação");
    btnExportaExcel = addToolButton("btnExportaExcel", "Exportar para Excel",
                                    "Gerar arquivo de Conferência no Excel");
    cxGridValidacao = new widgets::DataGrid(this);
    cxGridValidacao->setObjectName("cxGridValidacao");
    conteudo()->addWidget(cxGridValidacao, 1);
    resize(900, 420);
    connect(btnExportaExcel, &QToolButton::clicked, this,
            shell::guard(this, &TF_ValidacaoExportacao::btnExportaExcelClick));
    // Comes last because FormCreate uses the grid. Inside a constructor the call resolves to this
    // class's own version, not to one of a derived class.
    FormCreate();
}

TF_ValidacaoExportacao::~TF_ValidacaoExportacao() = default;

void TF_ValidacaoExportacao::FormCreate() {
    TF_Single_Form5::FormCreate();
    cxGridValidacao->setDataset(&problemas_);
    cxGridValidacao->setColumns({widgets::GridColumn::of("PEDIDO", "Pedido"),
                                 widgets::GridColumn::of("CLIENTE", "Cliente"),
                                 widgets::GridColumn::of("SEVERIDADE", "Severidade"),
                                 widgets::GridColumn::of("PROBLEMA", "Problema"),
                                 widgets::GridColumn::of("CORRECAO", "Correção")});
    cxGridValidacao->setRowColorRule(
        [this](int row) { return cxGridValidacaoCustomDrawCell(row); });
}

// Errors in red, warnings in the grid's own colour.
QColor TF_ValidacaoExportacao::cxGridValidacaoCustomDrawCell(int row) const {
    // Compares with the translated word, so the dataset must hold the severity in the same
    // translation. Any other text gives black.
    return problemas_.value(row, "SEVERIDADE").toString() == shell::tr("Erro") ? QColor(Qt::red)
                                                                               : QColor(Qt::black);
}

void TF_ValidacaoExportacao::btnExportaExcelClick() {
    // With no rows, nothing is exported, which avoids a sheet holding only headings.
    if (problemas_.recordCount() > 0)
        widgets::ExportaGridExcel(cxGridValidacao->toSheet());
}
