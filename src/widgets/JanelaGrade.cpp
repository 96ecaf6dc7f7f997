#include "widgets/JanelaGrade.h"

#include "db/Dataset.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"
#include "widgets/ExportaGridExcel.h"

#include <QToolButton>
#include <QVBoxLayout>

TF_JanelaGrade::TF_JanelaGrade(db::Dataset& linhas, const QString& nome, const QString& titulo,
                               const QString& nomeGrade, QSize tamanho, QWidget* parent)
    : TF_Single_Form5(parent), linhas_(linhas) {
    setObjectName(nome);
    setWindowTitle(titulo);
    btnExportaExcel = addToolButton("btnExportaExcel", "Exportar para Excel",
                                    "Gerar arquivo de Conferência no Excel");
    grade_ = new widgets::DataGrid(this);
    grade_->setObjectName(nomeGrade);
    conteudo()->addWidget(grade_, 1);
    resize(tamanho);
    connect(btnExportaExcel, &QToolButton::clicked, this,
            shell::guard(this, &TF_JanelaGrade::btnExportaExcelClick));
}

TF_JanelaGrade::~TF_JanelaGrade() = default;

void TF_JanelaGrade::btnExportaExcelClick() {
    if (linhas_.recordCount() > 0)
        widgets::ExportaGridExcel(grade_->toSheet());
}
