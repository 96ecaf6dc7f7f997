/*
 * Separates mark cells from ordinary ones by the model's checkable flag. Ordinary cells go to the
 * base class for painting and mouse events; mark cells are drawn as an empty cell plus an
 * indicator, and a left click writes the opposite check state back through the model. Painting and
 * tooltip measuring share initStyleOption, so the text measured is the text drawn.
 */
#include "widgets/GridDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace widgets {

namespace {

bool isMark(const QModelIndex& index) {
    return index.flags() & Qt::ItemIsUserCheckable;
}

} // namespace

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The base call puts the model's foreground colour into the Text brush, so this has to come
    // after it for the selection colour to win over a row colour.
    if (option->state & QStyle::State_Selected)
        option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::HighlightedText));
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    if (!isMark(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const Qt::CheckState state = cell.checkState;
    // Without its indicator and text the item draws only background, selection and focus;
    // otherwise the style would add a second box at its own position.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box = cell;
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, widget);
    // In a cell 28 wide starting at 0, the centre is 13; a 13-wide box starts at 13 - 6 = 7.
    box.rect = QRect(option.rect.center().x() - w / 2, option.rect.center().y() - h / 2, w, h);
    box.state &= ~QStyle::State_HasFocus;
    box.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!isMark(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    // The toggle happens on release; left presses and double clicks are merely consumed.
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        model->setData(index,
                       index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked
                                                                             : Qt::Checked,
                       Qt::CheckStateRole);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || isMark(index))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // Styles pad item text by this margin on both sides: with 80 pixels of room and a margin of 3,
    // text wider than 74 gets the tooltip.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    if (cell.fontMetrics.horizontalAdvance(cell.text) > room.width() - 2 * margin)
        QToolTip::showText(event->globalPos(), cell.text, view);
    else
        QToolTip::hideText();
    return true;
}

} // namespace widgets
