/*
 * Turns part of a grid into a typed sheet. sheetOf first settles one type for each shown column
 * with typeOf, which looks at the mask and then at the values, and derives the column's format
 * from that type. Only then does it walk the rows, where cell converts each value to its column's
 * type and falls back to the grid's text for a value that does not fit.
 */
#include "widgets/GridSheet.h"

#include "text/Formato.h"
#include "widgets/ColumnSet.h"

#include <QDateTime>

namespace widgets {

namespace {

using Type = shell::SheetColumn::Type;

bool isTemporal(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// A QDateTime at midnight counts as having no time, so a column of such values stays a plain date.
bool hasTimeOfDay(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime && v.toDateTime().time() != QTime(0, 0);
}

// The cell type of a column: from its mask, else from its values.
Type typeOf(const ColumnSet& columns, int column, const QVector<int>& rows) {
    const QString mask = columns.format(column);
    if (columns.at(column).mark || shell::isNumberMask(mask))
        return Type::Number;
    bool temporal = false, time = false;
    for (int row : rows) {
        const QVariant v = columns.value(row, column);
        if (v.isNull())
            continue;
        // The first value that is neither null nor a date settles the column, even after dates: a
        // date followed by a string gives Text. A string does not make the column Number here,
        // even when it holds only digits.
        if (!isTemporal(v))
            return v.typeId() != QMetaType::QString && shell::numberOf(v) ? Type::Number
                                                                          : Type::Text;
        temporal = true;
        time = time || hasTimeOfDay(v);
    }
    // Only nulls, or no rows at all, were seen, so the mask decides.
    if (!temporal)
        return shell::isDateMask(mask) ? Type::Date : Type::Text;
    return time ? Type::DateTime : Type::Date;
}

QString excelFormat(Type type, const QString& mask) {
    switch (type) {
    case Type::Number:
        return shell::excelNumberFormat(mask);
    case Type::Date:
        return "dd/mm/yyyy";
    case Type::DateTime:
        return "dd/mm/yyyy hh:mm:ss";
    default:
        return {};
    }
}

QVariant cell(const ColumnSet& columns, int column, int row, Type type) {
    const QVariant v = columns.value(row, column);
    if (v.isNull() || !v.isValid())
        return {};
    switch (type) {
    case Type::Number:
        if (const auto number = shell::numberOf(v))
            return *number;
        return columns.text(row, column);
    case Type::Date:
        return isTemporal(v) ? QVariant(v.toDate()) : QVariant(columns.text(row, column));
    case Type::DateTime:
        return isTemporal(v) ? QVariant(v.toDateTime()) : QVariant(columns.text(row, column));
    default:
        return columns.text(row, column);
    }
}

} // namespace

shell::SheetData sheetOf(const ColumnSet& columns, const QVector<int>& shown,
                         const QVector<int>& widths, const QVector<int>& rows) {
    shell::SheetData sheet;
    QVector<Type> types;
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown[i];
        shell::SheetColumn column;
        column.caption = columns.at(c).caption;
        column.type = typeOf(columns, c, rows);
        column.numberFormat = excelFormat(column.type, columns.format(c));
        // widths goes by position in shown, not by column number, and value(i) gives 0 past its
        // end; 140 pixels become 20.0.
        column.width = widths.value(i) > 0 ? widths.value(i) / 7.0 : 0;
        sheet.columns << column;
        types << column.type;
    }
    sheet.rows.reserve(rows.size());
    for (int row : rows) {
        QVector<QVariant> values(shown.size());
        for (int i = 0; i < shown.size(); ++i)
            values[i] = cell(columns, shown[i], row, types[i]);
        sheet.rows << values;
    }
    return sheet;
}

} // namespace widgets
