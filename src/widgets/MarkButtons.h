#pragma once

#include <QList>
#include <QString>

class QToolButton;
class QWidget;

namespace widgets {

// The "Selecionar Todos" / "Desmarcar Todos" / "Inverter Seleção" trio that goes with a grid
// of marks; each button named as its window knows it, its hint repeating its caption.
struct MarkButtons {
    QToolButton* selectAll = nullptr;
    QToolButton* clearAll = nullptr;
    QToolButton* invert = nullptr;

    QList<QWidget*> widgets() const;
};

struct MarkButtonNames {
    QString selectAll, clearAll, invert;
};

MarkButtons createMarkButtons(QWidget* parent, const MarkButtonNames& names);

} // namespace widgets
