#pragma once

#include "shell/ui/C_Form5.h"

#include <QString>

class QPrinter;
class QToolButton;
class QTableView;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// The list of accounting inconsistencies that the host recorded, with its printed report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    QToolButton* B_Imprime = nullptr;
    db::Dataset* Q_Inconsistencia = nullptr;
    widgets::DataGrid* cxGrid1 = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    QString pplbEmpresa = "-";
    QString pplbPeriodo = "-";

    // Prints the banded report on a printer (the system printer, or a PDF in tests).
    void imprimirRelatorio(QPrinter& printer);

  public slots:
    void B_ImprimeClick();

  protected:
    void FormCreate() override;

  private:
    void RelatorioBeforePrint();
};
