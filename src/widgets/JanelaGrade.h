#pragma once

#include "shell/ui/C_Form5.h"

#include <QSize>

class QToolButton;

namespace db {
class Dataset;
}

namespace widgets {
class DataGrid;
}

// A window of a dataset's rows in one grid, saved as a workbook by "Exportar para Excel". The
// dataset outlives the window; the window that derives sets the grid's columns.
class TF_JanelaGrade : public TF_Single_Form5 {
    Q_OBJECT
  public:
    ~TF_JanelaGrade() override;

    QToolButton* btnExportaExcel = nullptr;

  public slots:
    void btnExportaExcelClick();

  protected:
    // The window `nome` under `titulo`, its grid `nomeGrade` showing `linhas`.
    TF_JanelaGrade(db::Dataset& linhas, const QString& nome, const QString& titulo,
                   const QString& nomeGrade, QSize tamanho, QWidget* parent);

    widgets::DataGrid* grade() const { return grade_; }
    db::Dataset& linhas() const { return linhas_; }

  private:
    widgets::DataGrid* grade_ = nullptr;
    db::Dataset& linhas_;
};
