/*
 * Builds an import window in code and fills its grid. The constructor creates the dataset, the
 * grid and the export button, then runs FormCreate. The dataset opens with its four fields and no
 * record, so the grid can be bound before a run. After a run mostrarInconsistencias opens it
 * again, appends one row per record and binds the grid once more through ligarGrade. The export
 * takes its sheet from the grid, not from the dataset.
 */
#include "import/ui/U_ImportacaoRotas.h"

#include "db/Dataset.h"
#include "widgets/ExportaGridExcel.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"

#include <QHBoxLayout>
#include <QToolButton>

TF_ImportacaoRotas::TF_ImportacaoRotas(const QString& nome, const QString& titulo, QSize tamanho,
                                       QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(nome);
    setWindowTitle(titulo);
    // Runs before FormCreate, which then finds the control pointers set.
    criarControles(tamanho);
    FormCreate();
}

void TF_ImportacaoRotas::criarControles(QSize tamanho) {
    qryInconsistencias = new db::Dataset(this);
    qryInconsistencias->setObjectName("qryInconsistencias");
    cxGridPendentes = new widgets::DataGrid(this);
    cxGridPendentes->setObjectName("cxGridPendentes");
    // The stretch of 1 gives the grid the space left over by the bottom panel, which is added
    // without one.
    conteudo()->addWidget(cxGridPendentes, 1);
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName("pnlBottom");
    auto* rodape = new QHBoxLayout(pnlBottom);
    btnExportarExcel = new QToolButton(pnlBottom);
    btnExportarExcel->setObjectName("btnExportarExcel");
    btnExportarExcel->setText("Exportar");
    btnExportarExcel->setToolTip("Exportar");
    btnExportarExcel->setAutoRaise(true);
    rodape->addWidget(btnExportarExcel);
    rodape->addStretch();
    conteudo()->addWidget(pnlBottom);
    connect(btnExportarExcel, &QToolButton::clicked, this,
            shell::guard(this, &TF_ImportacaoRotas::btnExportarExcelClick));
    resize(tamanho);
    qryInconsistencias->openEmpty(
        {"ID_INCONSISTENCIA", "SEQUENCIAL_PEDIDO", "PLACA", "DESCRICAO_INCONSISTENCIA"});
    ligarGrade();
}

// Binds the dataset and sets the columns anew on each call. ID_INCONSISTENCIA is a field of the
// dataset but gets no column here.
void TF_ImportacaoRotas::ligarGrade() {
    cxGridPendentes->setDataset(qryInconsistencias);
    auto pedido = widgets::GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido");
    pedido.width = 108;
    pedido.filterable = false;
    pedido.movable = false;
    pedido.alignment = Qt::AlignCenter;
    auto placa = widgets::GridColumn::of("PLACA", "Placa");
    placa.width = 80;
    auto mensagem = widgets::GridColumn::of("DESCRICAO_INCONSISTENCIA", "Mensagem");
    mensagem.width = 573;
    mensagem.movable = false;
    cxGridPendentes->setColumns({pedido, placa, mensagem});
    cxGridPendentes->setColumnsFitToWidth(true);
    cxGridPendentes->setGroupingBoxVisible(false);
}

void TF_ImportacaoRotas::mostrarInconsistencias(const QList<importacao::Inconsistencia>& lista) {
    // The same four names as in criarControles. The rows below and the columns in ligarGrade refer
    // to them, so a renamed field must change in all these places.
    qryInconsistencias->openEmpty(
        {"ID_INCONSISTENCIA", "SEQUENCIAL_PEDIDO", "PLACA", "DESCRICAO_INCONSISTENCIA"});
    for (const auto& i : lista)
        qryInconsistencias->appendRow({{"ID_INCONSISTENCIA", i.id},
                                       {"SEQUENCIAL_PEDIDO", i.pedido},
                                       {"PLACA", i.placa},
                                       {"DESCRICAO_INCONSISTENCIA", i.descricao}});
    ligarGrade();
}

void TF_ImportacaoRotas::btnExportarExcelClick() {
    widgets::ExportaGridExcel(cxGridPendentes->toSheet());
}
