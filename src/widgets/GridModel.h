#pragma once

#include "db/Dataset.h"
#include "widgets/ColumnSet.h"
#include "widgets/RowArrangement.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <functional>

namespace widgets {

// The item model a DataGrid shows: the dataset's rows after the grid's filter, sort and
// grouping, as a tree of group rows over data rows (a flat list when not grouped). Cells are
// read-only and show their formatted text; the mark column is a check box that writes 1 or 0
// into the dataset at once. Rearranging keeps the current row, the selection and the open
// groups (layout change); only reopening the dataset resets the model.
class GridModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    using ColorRule = std::function<QColor(int sourceRow)>;

    explicit GridModel(QObject* parent = nullptr);

    void setDataset(db::Dataset* dataset);
    db::Dataset* dataset() const { return dataset_; }
    // The declared captions (Portuguese) are shown in the interface language.
    void setColumns(const QVector<GridColumn>& columns);
    const QVector<GridColumn>& declaredColumns() const { return declared_; }
    const ColumnSet& columns() const { return columns_; }
    // Changes a column's caption, visibility or format (not its field or mark).
    void setColumn(int column, const GridColumn& declaration);

    void setFilter(int column, const QString& text);
    void clearFilters();
    QString filter(int column) const { return criteria_.filters.value(column); }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setGroupColumn(int column);
    const RowCriteria& criteria() const { return criteria_; }
    const RowArrangement& arrangement() const { return arrangement_; }

    void setColorRule(ColorRule rule);
    QColor rowColor(int sourceRow) const; // invalid when the rule gives none
    void setMark(int sourceRow, bool marked);

    int sourceRow(const QModelIndex& index) const; // -1 for a group row
    bool isGroupRow(const QModelIndex& index) const;
    QModelIndex indexOfSourceRow(int sourceRow, int column = 0) const;
    QModelIndex groupIndex(int group) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

  signals:
    void arranged();       // the rows shown or their order changed
    void contentChanged(); // values of shown rows changed

  private:
    void sourceReset();
    void sourceRowsInserted(int first, int last);
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rearrange();
    int sourceRowCount() const;
    QString groupText(int group) const;
    QVariant cellData(int sourceRow, int column, int role) const;

    QPointer<db::Dataset> dataset_;
    QVector<GridColumn> declared_;
    ColumnSet columns_;
    RowCriteria criteria_;
    RowArrangement arrangement_;
    ColorRule colorRule_;
    int knownRows_ = 0; // source rows when last arranged
};

} // namespace widgets
