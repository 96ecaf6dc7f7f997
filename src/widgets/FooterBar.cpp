/*
 * Fills the bar with framed, right-aligned QLabel cells; setting text on a column whose cell is
 * absent or not a QLabel does nothing, and reading one gives a null string.
 */
#include "widgets/FooterBar.h"

#include <QLabel>

namespace widgets {

QWidget* FooterBar::createCell(int) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setContentsMargins(2, 1, 4, 1);
    return label;
}

void FooterBar::setText(int column, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(cell(column)))
        label->setText(text);
}

QString FooterBar::text(int column) const {
    const auto* label = qobject_cast<QLabel*>(cell(column));
    return label ? label->text() : QString();
}

} // namespace widgets
