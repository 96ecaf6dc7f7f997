/*
 * Sets up a single-selection tree of rows without editing and turns two keys into signals, leaving
 * the other keys to QTreeView.
 */
#include "widgets/GridView.h"

#include <QKeyEvent>

namespace widgets {

GridView::GridView(QWidget* parent) : QTreeView(parent) {
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    setExpandsOnDoubleClick(true);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Space with a modifier goes on to QTreeView; the plain key returns early so that the view
    // does not act on it too.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit toggleMarkRequested();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Find) ||
        (event->key() == Qt::Key_F && event->modifiers() == Qt::ControlModifier)) {
        emit filterRequested();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace widgets
