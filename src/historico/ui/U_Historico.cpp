#include "historico/ui/U_Historico.h"

#include "db/Dataset.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"
#include "widgets/ExportaGridExcel.h"

#include <QToolButton>
#include <QVBoxLayout>

TF_Historico::TF_Historico(db::Dataset& historico, const QString& titulo, QWidget* parent)
    : TF_Single_Form5(parent), historico_(historico) {
    setObjectName("F_Historico");
    setWindowTitle(titulo);
    btnExportaExcel = addToolButton("btnExportaExcel", "Exportar para Excel",
                                    "Gerar arquivo de Conferência no Excel");
    cxGridHistorico = new widgets::DataGrid(this);
    cxGridHistorico->setObjectName("cxGridHistorico");
    conteudo()->addWidget(cxGridHistorico, 1);
    resize(1000, 480);
    connect(btnExportaExcel, &QToolButton::clicked, this,
            shell::guard(this, &TF_Historico::btnExportaExcelClick));
    FormCreate();
}

TF_Historico::~TF_Historico() = default;

void TF_Historico::FormCreate() {
    TF_Single_Form5::FormCreate();
    cxGridHistorico->setDataset(&historico_);
    cxGridHistorico->setColumns(
        {widgets::GridColumn::of("DATA_HORA", "Data e hora", "dd/mm/yyyy hh:nn:ss"),
         widgets::GridColumn::of("USUARIO", "Usuário"), widgets::GridColumn::of("EVENTO", "Evento"),
         widgets::GridColumn::of("DETALHE", "Detalhe"),
         widgets::GridColumn::of("ONDE", "Onde ver")});
}

void TF_Historico::btnExportaExcelClick() {
    if (historico_.recordCount() > 0)
        widgets::ExportaGridExcel(cxGridHistorico->toSheet());
}
