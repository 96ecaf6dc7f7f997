/*
 * Creates three tool buttons under one parent and hands them back as a struct of plain pointers;
 * the parent, when given, deletes them.
 */
#include "widgets/MarkButtons.h"

#include <QToolButton>

namespace widgets {

namespace {

QToolButton* markButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(caption);
    return button;
}

} // namespace

QList<QWidget*> MarkButtons::widgets() const {
    return {selectAll, clearAll, invert};
}

MarkButtons createMarkButtons(QWidget* parent, const MarkButtonNames& names) {
    // The braces fill the fields by position, so the order must stay selectAll, clearAll, invert.
    return {markButton(parent, names.selectAll, QStringLiteral("Selecionar Todos")),
            markButton(parent, names.clearAll, QStringLiteral("Desmarcar Todos")),
            markButton(parent, names.invert, QStringLiteral("Inverter Seleção"))};
}

} // namespace widgets
