#pragma once

#include <QPair>
#include <QVector>
#include <QWidget>

class QComboBox;

namespace widgets {

// The grouping box of a grid: the column to group by ("(nenhum)" for none) and the buttons
// that open or close every group.
class GroupPanel : public QWidget {
    Q_OBJECT
  public:
    explicit GroupPanel(QWidget* parent = nullptr);

    // The columns offered: (column, caption).
    void setColumns(const QVector<QPair<int, QString>>& columns);
    void setCurrentColumn(int column); // -1 for none, without emitting
    QComboBox* combo() const { return combo_; }

  signals:
    void groupColumnChosen(int column);
    void expandAllRequested();
    void collapseAllRequested();

  private:
    QComboBox* combo_;
};

} // namespace widgets
