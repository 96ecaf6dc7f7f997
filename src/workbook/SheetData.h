#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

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
};

} // namespace shell
