#include "erro/ui/U_ProcessarContabilizacaoInconsistencia.h"

#include "db/Dataset.h"
#include "erro/ui/RelatorioInconsistencias.h"
#include "shell/Guard.h"
#include "shell/InconsistenciasContabeis.h"
#include "shell/QueryHelpers.h"
#include "widgets/DataGrid.h"

#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    setWindowTitle("Inconsistências Contábeis");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    B_Imprime = addToolButton("B_Imprime", "&Imprime", "Imprimir o relatório");
    connect(B_Imprime, &QToolButton::clicked, this,
            shell::guard(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick));

    Q_Inconsistencia = new db::Dataset(this);
    Q_Inconsistencia->setObjectName("Q_Inconsistencia");

    cxGrid1 = new widgets::DataGrid(this);
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1->setDataset(Q_Inconsistencia);
    cxGrid1->setColumns({widgets::GridColumn::of("CODIGO_EMPRESA", "Empresa"),
                         widgets::GridColumn::of("DATA", "Data", "dd/mm/yyyy"),
                         widgets::GridColumn::of("CHAVE", "Chave"),
                         widgets::GridColumn::of("ESPECIE", "Espécie"),
                         widgets::GridColumn::of("DOCUMENTO", "Documento"),
                         widgets::GridColumn::of("DESCRICAO", "Descrição")});
    cxGrid1->addSummary({"CODIGO_EMPRESA", widgets::GridSummary::Kind::Count, "Total:,0"});
    conteudo()->addWidget(cxGrid1);
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    shell::abrirInconsistenciasContabeis(*Q_Inconsistencia);
    sEmpresaContabil = shell::NomeEmpresa(shell::EmpresaCorrente().toDouble());
    const QString inicio = shell::DataServidor().toString("dd/MM/yyyy");
    const QString fim = shell::DataServidor().toString("dd/MM/yyyy");
    sPeriodoContabil = inicio + " a " + fim;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa = sEmpresaContabil;
    pplbPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::imprimirRelatorio(QPrinter& printer) {
    RelatorioBeforePrint();
    shell::RelatorioInconsistencias(*Q_Inconsistencia, pplbEmpresa, pplbPeriodo).imprimir(printer);
}

// Straight to the system printer, without a preview.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter printer(QPrinter::HighResolution);
    imprimirRelatorio(printer);
}
