#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace shell {

// A table ready to be written as a workbook sheet: captions, native cell types, rows.
struct SheetColumn {
    enum class Type { Text, Number, Date, DateTime };
    QString caption{};
    Type type = Type::Text;
    QString numberFormat{}; // Excel number format ("#,##0.00"), empty for the default
    double width = 0;       // characters; 0 chooses from the content
};

struct SheetData {
    QString sheetName = "Plan1";
    QVector<SheetColumn> columns;
    QVector<QVector<QVariant>> rows; // one value per column; null = empty cell

    // Rows made one at a time while the sheet is written, in place of `rows` when `fill` is set:
    // a long sheet built from other records need not hold all its values at once. `fill` puts
    // row r's values into `values`, whose storage is reused from row to row.
    qsizetype generatedRows = 0;
    std::function<void(qsizetype r, QVector<QVariant>& values)> fill;

    qsizetype rowCount() const { return fill ? generatedRows : rows.size(); }
    void rowValues(qsizetype r, QVector<QVariant>& values) const {
        if (fill)
            fill(r, values);
        else
            values = rows.at(r);
    }
};

} // namespace shell
