#pragma once

#include "widgets/JanelaGrade.h"

// "Histórico do pedido" (or "Histórico do romaneio"): the events of an order's or a manifest's
// journey through the integration, one a line in time order (time, user, event, detail, where
// to look), saved as a workbook by "Exportar para Excel".
class TF_Historico : public TF_JanelaGrade {
    Q_OBJECT
  public:
    // The window shows the rows of `historico`, which outlives it, under the caption.
    TF_Historico(db::Dataset& historico, const QString& titulo, QWidget* parent = nullptr);
    ~TF_Historico() override;

    widgets::DataGrid* cxGridHistorico = nullptr;

  protected:
    void FormCreate() override;
};
