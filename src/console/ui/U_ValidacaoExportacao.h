#pragma once

#include "widgets/JanelaGrade.h"

// "Validação da Exportação": the problems the check before an export found in the marked
// orders, one line each (order, client, severity, problem, fix), sortable by any column and
// saved as a workbook by "Exportar para Excel".
class TF_ValidacaoExportacao : public TF_JanelaGrade {
    Q_OBJECT
  public:
    // The window shows the rows of `problemas`, which outlives it.
    explicit TF_ValidacaoExportacao(db::Dataset& problemas, QWidget* parent = nullptr);
    ~TF_ValidacaoExportacao() override;

    widgets::DataGrid* cxGridValidacao = nullptr;

  protected:
    void FormCreate() override;

  private:
    QColor cxGridValidacaoCustomDrawCell(int row) const;
};
