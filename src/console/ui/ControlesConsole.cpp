/*
 * Creates the datasets, grids, buttons, date fields, labels and tabs of the console's pages,
 * giving each its object name in the same step. pagina() makes a tab's empty page, the other
 * builders fill it with children, and empilhar() finally lays out a grid and its buttons.
 */
#include "console/ui/ControlesConsole.h"

#include "db/Dataset.h"
#include "widgets/DataGrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace console::ui {

const QString kConferenciaExcel = QStringLiteral("Gerar arquivo de Conferência no Excel");

db::Dataset* conjunto(QObject* dono, const QString& nome) {
    auto* dataset = new db::Dataset(dono);
    dataset->setObjectName(nome);
    return dataset;
}

widgets::DataGrid* grade(QWidget* pai, const QString& nome, db::Dataset* dados,
                         const QVector<widgets::GridColumn>& colunas) {
    auto* grid = new widgets::DataGrid(pai);
    grid->setObjectName(nome);
    grid->setColumns(colunas);
    grid->setDataset(dados);
    return grid;
}

QToolButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// Sets no date, so the field shows Qt's default of 1 January 2000 until a caller sets one.
QDateEdit* campoData(QWidget* pai, const QString& nome) {
    auto* campo = new QDateEdit(pai);
    campo->setObjectName(nome);
    campo->setDisplayFormat("dd/MM/yyyy");
    campo->setCalendarPopup(true);
    return campo;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* label = new QLabel(texto, pai);
    label->setObjectName(nome);
    return label;
}

// Tabs appear in the order of the calls.
QWidget* pagina(QTabWidget* paginas, const QString& nome, const QString& titulo) {
    auto* aba = new QWidget(paginas);
    aba->setObjectName(nome);
    paginas->addTab(aba, titulo);
    return aba;
}

// Call it once per page, as a widget takes only one layout. The grid gets all spare height, and
// the stretch after the buttons keeps them at the left.
void empilhar(QWidget* aba, QWidget* grid, const QList<QWidget*>& botoes) {
    auto* layout = new QVBoxLayout(aba);
    layout->addWidget(grid, 1);
    auto* linha = new QHBoxLayout;
    for (QWidget* b : botoes)
        linha->addWidget(b);
    linha->addStretch(1);
    layout->addLayout(linha);
}

} // namespace console::ui
