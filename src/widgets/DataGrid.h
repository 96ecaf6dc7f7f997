#pragma once

#include "widgets/GridColumn.h"
#include "widgets/GridModel.h"
#include "widgets/GridSummary.h"
#include "widgets/HandWidths.h"
#include "workbook/SheetData.h"

#include <QTimer>
#include <QWidget>

namespace db {
class Dataset;
}

namespace widgets {

class FilterBar;
class FooterBar;
class GridView;
class GroupPanel;

// The data grid of every window: the rows of a dataset under the columns the window declares,
// read-only except the mark column, with header-click sorting, a filter row (Ctrl+F), an
// optional grouping box, a row colour rule and footer summaries. The rows it shows, in
// display order, are what the window's runs walk (visibleRows) and what the spreadsheet
// export writes (toSheet). The focused row is the dataset's current record.
class DataGrid : public QWidget {
    Q_OBJECT
  public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Data and columns.
    void setDataset(db::Dataset* dataset);
    db::Dataset* dataset() const;
    void setColumns(const QVector<GridColumn>& columns);
    GridColumn column(const QString& field) const;
    void setColumnVisible(const QString& field, bool visible);
    bool isColumnVisible(const QString& field) const;
    void setColumnCaption(const QString& field, const QString& caption);
    void setColumnFormat(const QString& field, const QString& format);
    // Column widths follow the grid's width, keeping their proportions. Otherwise a column
    // opens as wide as its caption and its widest value (texts capped), and a width set by
    // hand is kept for the grid and column across sessions.
    void setColumnsFitToWidth(bool fit);
    // Shown columns in display order (indexes of model columns).
    QVector<int> visibleColumns() const;
    int columnWidth(int column) const;
    // Widens each visible column whose text in that row does not fit it: a row appended while
    // the grid shows never has its codes or numbers cut.
    void widenToFit(int sourceRow);

    // Sorting, filtering, grouping.
    void sortBy(const QString& field, Qt::SortOrder order = Qt::AscendingOrder);
    void clearSort();
    void setFilterText(const QString& field, const QString& text);
    QString filterText(const QString& field) const;
    void clearFilters();
    void setFilterBarVisible(bool visible);
    bool focusFilter(const QString& field = {});
    void setGroupingBoxVisible(bool visible); // hidden by default
    bool isGroupingBoxVisible() const;
    void groupBy(const QString& field); // empty ungroups
    QString groupField() const;
    void expandAllGroups();
    void collapseAllGroups();

    // Looks.
    void setRowColorRule(GridModel::ColorRule rule);
    void addSummary(const GridSummary& summary);
    void clearSummaries();
    QString summaryText(const QString& field) const;
    QString summaryTextOf(int column) const; // empty when the column has no summary

    // Rows.
    QVector<int> visibleRows() const; // source rows shown, display order, groups expanded
    int currentRow() const;           // source row of the focused row, -1 for none
    bool setCurrentRow(int sourceRow);
    QVariant value(int sourceRow, const QString& field) const;
    QString text(int sourceRow, const QString& field) const;

    // Marks.
    bool isMarked(int sourceRow) const;
    void setMarked(int sourceRow, bool marked);
    // Every shown row gets the mark (groups expanded, filtered rows untouched); the last one
    // ends focused.
    void markVisibleRows(bool marked);
    void invertVisibleMarks();

    // Every shown row with the visible columns in display order, native cell types.
    shell::SheetData toSheet() const;

    // Suspends painting while a run changes many rows (nested calls allowed).
    void beginUpdate();
    void endUpdate();

    GridView* view() const { return view_; }
    GridModel* model() const { return model_; }
    FilterBar* filterBar() const { return filterBar_; }
    FooterBar* footerBar() const { return footerBar_; }
    GroupPanel* groupPanel() const { return groupPanel_; }
    const QVector<GridSummary>& summaries() const { return summaries_; }

  signals:
    void currentRowChanged(int sourceRow);
    void rowActivated(int sourceRow); // double click or Enter on a data row

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int requireColumn(const QString& field) const;
    int baseWidth(int column) const;
    int openingWidth(int column) const;
    QString ownerName() const;
    void onSectionResized(int column, int oldSize, int newSize);
    void saveHeader();
    void applyColumnLayout();
    void refreshCaptions();
    void resetColumnWidths();
    void fitColumns();
    void onArranged();
    void refreshFooter();
    void onSectionMoved(int logical, int oldVisual, int newVisual);
    void toggleCurrentMark();
    void walkMarks(const std::function<bool(bool)>& next);

    GridModel* model_;
    GridView* view_;
    GroupPanel* groupPanel_;
    FilterBar* filterBar_;
    FooterBar* footerBar_;
    QVector<GridSummary> summaries_;
    QTimer footerDelay_;
    QTimer fitDelay_; // fits again once the opener has set formats and visibility
    QByteArray savedHeader_;
    QStringList savedFields_;
    bool fitToWidth_ = false;
    HandWidths handWidths_;
    int ownLayout_ = 0;          // above 0 while the grid itself sizes its columns
    bool headerPressed_ = false; // a person is dragging or clicking on the header
    int updateDepth_ = 0;
};

} // namespace widgets
