/*
 * Keeps a row of cell widgets lined up with a tree view's header. rebuild makes the cells through
 * createCell, and place sets their position, width and visibility. The header's and scroll bar's
 * signals and the bar's own resize and show events all lead to place, but none of them leads to
 * rebuild, which has to be called when the columns change.
 */
#include "widgets/SectionBar.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

namespace widgets {

SectionBar::SectionBar(QTreeView* view, QWidget* parent) : QWidget(parent), view_(view) {
    QHeaderView* header = view->header();
    connect(header, &QHeaderView::sectionResized, this, &SectionBar::place);
    connect(header, &QHeaderView::sectionMoved, this, &SectionBar::place);
    connect(header, &QHeaderView::geometriesChanged, this, &SectionBar::place);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SectionBar::place);
}

void SectionBar::rebuild() {
    qDeleteAll(cells_);
    cells_.clear();
    const int columns = view_->model() ? view_->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c) {
        QWidget* w = createCell(c);
        w->setParent(this);
        cells_ << w;
    }
    int height = 0;
    for (QWidget* w : cells_)
        height = std::max(height, w->sizeHint().height());
    setFixedHeight(std::max(height, 1));
    place();
}

void SectionBar::place() {
    const QHeaderView* header = view_->header();
    // Shifts viewport x into this bar's coordinates, which needs the view and the bar to share a
    // parent: view at 10, viewport 20 inside it and bar at 10 give 20.
    const int offset = view_->viewport()->mapTo(view_, QPoint(0, 0)).x() + view_->x() - x();
    for (int c = 0; c < cells_.size(); ++c) {
        QWidget* w = cells_[c];
        // The header can have fewer sections than there are cells until the next rebuild.
        const bool shown = c < header->count() && !header->isSectionHidden(c);
        w->setVisible(shown);
        if (shown)
            w->setGeometry(offset + header->sectionViewportPosition(c), 0, header->sectionSize(c),
                           height());
    }
}

void SectionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void SectionBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    place();
}

} // namespace widgets
