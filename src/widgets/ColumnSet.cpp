/*
 * Joins the grid's declared columns to a dataset's fields and gives each cell's value, text and
 * alignment. resolve must run first: it fills columns_ and fields_ in step, so one column index
 * serves both. value is the base that text, alignment and isMarked read through.
 */
#include "widgets/ColumnSet.h"

#include "db/Dataset.h"
#include "text/Formato.h"

namespace widgets {

void ColumnSet::resolve(const db::Dataset* dataset, const QVector<GridColumn>& declared) {
    dataset_ = dataset;
    columns_ = declared;
    const QStringList fields = dataset ? dataset->fieldNames() : QStringList();
    QVector<bool> named(fields.size(), false);
    fields_.clear();
    for (const GridColumn& c : declared) {
        // The search is exact after upper-casing, so it finds only names the dataset gives in
        // capitals. A column without a field gets -1 and shows empty values.
        const int field = fields.indexOf(c.field.toUpper());
        fields_ << field;
        if (field >= 0)
            named[field] = true;
    }
    // Fields that no column names are appended as hidden columns, so indexOf finds them as well.
    for (int f = 0; f < fields.size(); ++f)
        if (!named[f]) {
            columns_ << GridColumn::hidden(fields[f], fields[f]);
            fields_ << f;
        }
    mark_ = -1;
    for (int c = 0; c < columns_.size() && mark_ < 0; ++c)
        if (columns_[c].mark)
            mark_ = c;
}

int ColumnSet::indexOf(const QString& field) const {
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QVariant ColumnSet::value(int row, int column) const {
    const int field = fields_.value(column, -1);
    if (!dataset_ || field < 0)
        return {};
    return dataset_->data(dataset_->index(row, field), Qt::EditRole);
}

QString ColumnSet::format(int column) const {
    const GridColumn& c = columns_[column];
    if (!c.format.isEmpty() || !dataset_)
        return c.format;
    return dataset_->displayFormat(c.field);
}

QString ColumnSet::text(int row, int column) const {
    return shell::formatValue(value(row, column), format(column));
}

Qt::Alignment ColumnSet::alignment(int row, int column) const {
    const GridColumn& c = columns_[column];
    if (c.alignment)
        return c.alignment;
    if (c.mark)
        return Qt::AlignCenter;
    const QVariant v = value(row, column);
    // numberOf also accepts text, so strings are ruled out first and stay on the left.
    const bool number = v.typeId() != QMetaType::QString && shell::numberOf(v).has_value();
    return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
}

bool ColumnSet::isMarked(int row) const {
    // Without a mark column, or with a value that is no number, the row is unmarked.
    return mark_ >= 0 && shell::numberOf(value(row, mark_)).value_or(0) != 0;
}

} // namespace widgets
