#pragma once

#include "widgets/SectionBar.h"

#include <QHash>
#include <QTimer>

class QLineEdit;

namespace widgets {

class ColumnSet;

// The filter row of a grid: a text box under each filterable column. Typing filters after a
// short pause, Enter at once; Esc clears the box; Enter and Down go back to the rows.
class FilterBar : public SectionBar {
    Q_OBJECT
  public:
    FilterBar(QTreeView* view, const ColumnSet& columns, QWidget* parent = nullptr);

    void setText(int column, const QString& text); // without emitting filterEdited
    QLineEdit* editor(int column) const;
    // Each box's hint names its column's caption.
    void refreshHints();
    // Focuses the box of the column, or of the first filterable shown column.
    bool focusColumn(int column);

  signals:
    void filterEdited(int column, const QString& text);
    void leaveRequested();

  protected:
    QWidget* createCell(int column) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void flush();

    const ColumnSet& columns_;
    QHash<int, QString> pending_;
    QTimer delay_;
};

} // namespace widgets
