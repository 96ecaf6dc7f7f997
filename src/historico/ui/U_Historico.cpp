#include "historico/ui/U_Historico.h"

#include "widgets/DataGrid.h"

TF_Historico::TF_Historico(db::Dataset& historico, const QString& titulo, QWidget* parent)
    : TF_JanelaGrade(historico, "F_Historico", titulo, "cxGridHistorico", {1000, 480}, parent),
      cxGridHistorico(grade()) {
    FormCreate();
}

TF_Historico::~TF_Historico() = default;

void TF_Historico::FormCreate() {
    TF_JanelaGrade::FormCreate();
    cxGridHistorico->setDataset(&linhas());
    cxGridHistorico->setColumns(
        {widgets::GridColumn::of("DATA_HORA", "Data e hora", "dd/mm/yyyy hh:nn:ss"),
         widgets::GridColumn::of("USUARIO", "Usuário"), widgets::GridColumn::of("EVENTO", "Evento"),
         widgets::GridColumn::of("DETALHE", "Detalhe"),
         widgets::GridColumn::of("ONDE", "Onde ver")});
}
