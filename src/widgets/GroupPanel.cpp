/*
 * Builds a row with a combo box and two buttons and passes their use on as signals. Each entry
 * carries its column number as item data, and that number, not the entry's position, is what
 * groupColumnChosen reports. setCurrentColumn searches the entries that setColumns made, so the
 * columns have to be set first.
 */
#include "widgets/GroupPanel.h"
#include "shell/TextosGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace widgets {

namespace {

QToolButton* button(const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

} // namespace

GroupPanel::GroupPanel(QWidget* parent) : QWidget(parent), combo_(new QComboBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(shell::textoGrid("Agrupar por:"), this);
    label->setBuddy(combo_);
    combo_->setObjectName("cmbAgrupamento");
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QToolButton* expand = button(shell::textoGrid("Expandir Todos"), this);
    QToolButton* collapse = button(shell::textoGrid("Recolher Todos"), this);
    layout->addWidget(label);
    layout->addWidget(combo_);
    layout->addWidget(expand);
    layout->addWidget(collapse);
    layout->addStretch();
    // activated fires only when the user picks an entry, so an index set in code does not come
    // back as a choice.
    connect(combo_, &QComboBox::activated, this,
            [this](int i) { emit groupColumnChosen(combo_->itemData(i).toInt()); });
    connect(expand, &QToolButton::clicked, this, &GroupPanel::expandAllRequested);
    connect(collapse, &QToolButton::clicked, this, &GroupPanel::collapseAllRequested);
    setColumns({});
}

void GroupPanel::setColumns(const QVector<QPair<int, QString>>& columns) {
    const QSignalBlocker block(combo_);
    // Refilling drops the earlier selection and leaves "(nenhum)" current.
    combo_->clear();
    combo_->addItem(shell::textoGrid("(nenhum)"), -1);
    for (const auto& [column, caption] : columns)
        combo_->addItem(caption, column);
}

void GroupPanel::setCurrentColumn(int column) {
    const QSignalBlocker block(combo_);
    // findData gives -1 for an unknown column, and max turns that into entry 0, "(nenhum)".
    combo_->setCurrentIndex(std::max(0, combo_->findData(column)));
}

} // namespace widgets
