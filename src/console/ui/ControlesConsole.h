#pragma once

#include "widgets/GridColumn.h"

#include <QList>
#include <QString>
#include <QVector>

class QDateEdit;
class QLabel;
class QObject;
class QTabWidget;
class QToolButton;
class QWidget;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// The small builders the console's pages share: every control gets the name its window knows.
namespace console::ui {

db::Dataset* conjunto(QObject* dono, const QString& nome);
widgets::DataGrid* grade(QWidget* pai, const QString& nome, db::Dataset* dados,
                         const QVector<widgets::GridColumn>& colunas);
QToolButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica);
QDateEdit* campoData(QWidget* pai, const QString& nome);
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto);
// A new tab of the page control, named and captioned.
QWidget* pagina(QTabWidget* paginas, const QString& nome, const QString& titulo);
// A page holding a grid over a row of buttons.
void empilhar(QWidget* aba, QWidget* grid, const QList<QWidget*>& botoes);

extern const QString kConferenciaExcel;

} // namespace console::ui
