#include "console/ui/U_ValidacaoExportacao.h"

#include "db/Dataset.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"

#include <QColor>

TF_ValidacaoExportacao::TF_ValidacaoExportacao(db::Dataset& problemas, QWidget* parent)
    : TF_JanelaGrade(problemas, "F_ValidacaoExportacao", "Validação da Exportação",
                     "cxGridValidacao", {900, 420}, parent),
      cxGridValidacao(grade()) {
    FormCreate();
}

TF_ValidacaoExportacao::~TF_ValidacaoExportacao() = default;

void TF_ValidacaoExportacao::FormCreate() {
    TF_JanelaGrade::FormCreate();
    cxGridValidacao->setDataset(&linhas());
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
    return linhas().value(row, "SEVERIDADE").toString() == shell::tr("Erro") ? QColor(Qt::red)
                                                                             : QColor(Qt::black);
}
