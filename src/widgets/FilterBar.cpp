/*
 * Builds one text box per grid column and turns typing into filterEdited signals. Edits gather per
 * column in a pending map until the delay ends or a key flushes them; text set from code bypasses
 * the map and emits nothing.
 */
#include "widgets/FilterBar.h"
#include "shell/TextosGrid.h"

#include "widgets/ColumnSet.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

namespace widgets {

FilterBar::FilterBar(QTreeView* view, const ColumnSet& columns, QWidget* parent)
    : SectionBar(view, parent), columns_(columns) {
    delay_.setSingleShot(true);
    // Counted from the last keystroke, as each edit starts the timer again.
    delay_.setInterval(300);
    connect(&delay_, &QTimer::timeout, this, &FilterBar::flush);
}

QWidget* FilterBar::createCell(int column) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString("filtro_%1").arg(columns_.at(column).field));
    edit->setClearButtonEnabled(true);
    edit->setPlaceholderText(shell::textoGrid("Filtrar"));
    edit->setEnabled(columns_.at(column).filterable);
    if (!columns_.at(column).filterable)
        edit->setPlaceholderText({});
    // Lets eventFilter, which only gets the box, find its column.
    edit->setProperty("column", column);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, column](const QString& text) {
        // A later edit replaces the earlier one: typing "a" then "ab" in time sends "ab" alone.
        pending_.insert(column, text);
        delay_.start();
    });
    return edit;
}

void FilterBar::refreshHints() {
    for (int c = 0; c < cellCount(); ++c)
        if (QLineEdit* edit = editor(c))
            edit->setToolTip(
                shell::textoGrid("Filtrar %1 (contém o texto)").arg(columns_.at(c).caption));
}

QLineEdit* FilterBar::editor(int column) const {
    return qobject_cast<QLineEdit*>(cell(column));
}

void FilterBar::setText(int column, const QString& text) {
    if (QLineEdit* edit = editor(column)) {
        const QSignalBlocker block(edit);
        edit->setText(text);
    }
    // An older edit still waiting would otherwise overwrite this text's filter.
    pending_.remove(column);
}

bool FilterBar::focusColumn(int column) {
    QLineEdit* chosen = editor(column);
    // A missing, disabled or unseen box gives way to the first enabled one whose column is shown.
    if (!chosen || !chosen->isEnabled() || !chosen->isVisible()) {
        chosen = nullptr;
        for (int c = 0; c < cellCount() && !chosen; ++c)
            if (editor(c)->isEnabled() && !view()->header()->isSectionHidden(c))
                chosen = editor(c);
    }
    if (!chosen)
        return false;
    chosen->setFocus(Qt::ShortcutFocusReason);
    chosen->selectAll();
    return true;
}

void FilterBar::flush() {
    delay_.stop();
    // The map is emptied before emitting, so a slot that calls setText cannot alter it during the
    // loop.
    const QHash<int, QString> pending = std::exchange(pending_, {});
    for (auto it = pending.begin(); it != pending.end(); ++it)
        emit filterEdited(it.key(), it.value());
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return SectionBar::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && edit && !edit->text().isEmpty()) {
        edit->clear();
        // clear() does not emit textEdited, so the empty text is queued by hand and sent at once.
        // Escape in an empty box goes to the base class.
        pending_.insert(edit->property("column").toInt(), {});
        flush();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        flush();
        emit leaveRequested();
        return true;
    }
    return SectionBar::eventFilter(watched, event);
}

} // namespace widgets
