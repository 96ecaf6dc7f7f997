/*
 * Stacks a label over a bar and guards the bar's range; setPosition clamps to the current maximum,
 * so a larger setMaximum has to come first.
 */
#include "widgets/ProgressPanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace widgets {

ProgressPanel::ProgressPanel(QWidget* parent)
    : QFrame(parent), bar_(new QProgressBar(this)), label_(new QLabel("...", this)) {
    setFixedHeight(41);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);
    label_->setAlignment(Qt::AlignCenter);
    QPalette navy = label_->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label_->setPalette(navy);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
}

void ProgressPanel::setLabel(const QString& text) {
    label_->setText(text);
}

QString ProgressPanel::labelText() const {
    return label_->text();
}

void ProgressPanel::setMaximum(int maximum) {
    // A range of 0 to 0 would turn QProgressBar into a busy indicator, so an empty job gets a
    // maximum of 1.
    bar_->setMaximum(std::max(1, maximum));
}

void ProgressPanel::setPosition(int position) {
    // QProgressBar ignores a value outside its range; clamped, 120 of 100 shows as 100.
    bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
}

int ProgressPanel::position() const {
    return bar_->value();
}

// The maximum set earlier stays in force.
void ProgressPanel::reset() {
    bar_->setValue(0);
    label_->clear();
}

} // namespace widgets
