#pragma once

#include "import/RegrasRetorno.h"
#include "shell/ui/C_Form5.h"

#include <QList>
#include <QSize>

class QToolButton;

namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// What the three import windows share: the inconsistency grid (Pedido, Placa, Mensagem) over
// qryInconsistencias and the bottom panel with the spreadsheet export. Shown modally by the
// console only when a run returns 0.
class TF_ImportacaoRotas : public TF_Single_Form5 {
    Q_OBJECT
  public:
    TF_ImportacaoRotas(const QString& nome, const QString& titulo, QSize tamanho,
                       QWidget* parent = nullptr);

    widgets::DataGrid* cxGridPendentes = nullptr;
    db::Dataset* qryInconsistencias = nullptr;
    QWidget* pnlBottom = nullptr;
    QToolButton* btnExportarExcel = nullptr;

  public slots:
    void btnExportarExcelClick();

  protected:
    // The grid shows the run's records (files: in memory; Visilog: read back).
    void mostrarInconsistencias(const QList<importacao::Inconsistencia>& lista);
    void ligarGrade();

  private:
    void criarControles(QSize tamanho);
};
