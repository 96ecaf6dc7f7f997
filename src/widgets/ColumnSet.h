#pragma once

#include "widgets/GridColumn.h"

#include <QVariant>
#include <QVector>

namespace db {
class Dataset;
}

namespace widgets {

// The columns of a grid resolved against its dataset: the declared columns in their order,
// then every other field of the dataset as a hidden column. Reads raw values and the text a
// cell shows.
class ColumnSet {
  public:
    void resolve(const db::Dataset* dataset, const QVector<GridColumn>& declared);
    // The dataset is gone (its window is being torn down): cells read as empty from now on.
    void forgetDataset() { dataset_ = nullptr; }

    int count() const { return columns_.size(); }
    const GridColumn& at(int column) const { return columns_[column]; }
    GridColumn& at(int column) { return columns_[column]; }
    int indexOf(const QString& field) const; // -1 when absent
    int markColumn() const { return mark_; }

    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    QString format(int column) const; // the mask in force
    Qt::Alignment alignment(int row, int column) const;
    bool isMarked(int row) const;

  private:
    const db::Dataset* dataset_ = nullptr;
    QVector<GridColumn> columns_;
    QVector<int> fields_; // dataset column of each column, -1 when the dataset lacks it
    int mark_ = -1;
};

} // namespace widgets
