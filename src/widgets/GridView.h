#pragma once

#include <QTreeView>

namespace widgets {

// The rows of a DataGrid: a tree view with uniform rows, whole-row selection and the grid's
// keys (Space toggles the mark of the focused row, Ctrl+F goes to the filter row).
class GridView : public QTreeView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);

  signals:
    void toggleMarkRequested();
    void filterRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace widgets
