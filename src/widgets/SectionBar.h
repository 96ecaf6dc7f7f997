#pragma once

#include <QVector>
#include <QWidget>

class QTreeView;

namespace widgets {

// A strip above or below a grid view holding one widget per column, each kept under its
// column's header section (width, order, hiding and horizontal scrolling followed).
class SectionBar : public QWidget {
    Q_OBJECT
  public:
    SectionBar(QTreeView* view, QWidget* parent = nullptr);

    // Recreates the cells for the view's current columns.
    void rebuild();
    QWidget* cell(int column) const { return cells_.value(column); }
    int cellCount() const { return cells_.size(); }

  protected:
    virtual QWidget* createCell(int column) = 0;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QTreeView* view() const { return view_; }

  private:
    void place();

    QTreeView* view_;
    QVector<QWidget*> cells_;
};

} // namespace widgets
