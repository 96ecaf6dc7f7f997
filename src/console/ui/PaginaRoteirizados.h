#pragma once

#include <QWidget>

class QPlainTextEdit;
class QToolButton;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// The "Roteirizados" tab of the console: the returned routes of the period and the buttons
// that inspect, undo or open one of them.
class PaginaRoteirizados : public QWidget {
    Q_OBJECT
  public:
    PaginaRoteirizados(db::Dataset* retornos, QWidget* parent);

    widgets::DataGrid* cxGridRota = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* btnDetalhesRota = nullptr;
    QToolButton* btnExcluirRota = nullptr;
    QToolButton* btnVisualizarArq = nullptr;
    // The read-only pop-up of the "Inconsistências" memo cell, opened by clicking the cell.
    QPlainTextEdit* popupInconsistencias = nullptr;

  private:
    void abrirInconsistencias(int sourceRow);
};
