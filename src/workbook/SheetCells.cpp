/*
 * Converts table values into what a cell stores and derives each column's format and width. The
 * column's type picks the conversion, and whatever does not convert falls back to text, with empty
 * text leaving the cell blank. Dates pass through a wall-clock moment to a serial day number,
 * where 0 means that none exists. Fitting a width runs the same conversion on sample rows, so it
 * measures cells as they will be written.
 */
#include "workbook/SheetCells.h"

#include <algorithm>
#include <cmath>

namespace shell::excel {

namespace {

// Excel counts a 29 February 1900 that never was; from this epoch, 1 March 1900 comes out as 61,
// the number Excel gives it.
const QDate excelEpoch(1899, 12, 30);
const QDate firstRealExcelDay(1900, 3, 1);
constexpr qint64 msecsPerDay = 86400000;
constexpr int widthSampleRows = 2000;
constexpr double minimumWidth = 8;
constexpr double maximumWidth = 60;

QString limitedText(const QString& text) {
    if (text.size() <= maxTextLength)
        return text;
    QString cut = text.left(maxTextLength);
    // The cut may fall inside a surrogate pair; half a pair is no valid character, so it goes too.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

Cell textCell(const QVariant& value) {
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    return {Cell::Kind::Text, 0, limitedText(text)};
}

Cell numberCell(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Infinity and NaN have no cell number, so they stay as text.
    if (ok && std::isfinite(number))
        return {Cell::Kind::Number, number, {}};
    return textCell(value);
}

// A date or "date time" text, ISO or in the program's "dd/mm/yyyy" form, read as the wall-clock
// time it shows: no time zone applies, so no daylight-saving gap can move or void it.
QDateTime parseMoment(QString text) {
    // Lets "2024-03-05T14:30:00" split at a space like the other forms.
    if (text.size() > 10 && text[10] == u'T')
        text[10] = u' ';
    const QString datePart = text.section(u' ', 0, 0);
    const QString timePart = text.section(u' ', 1).trimmed();
    QDate date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate::fromString(datePart, QStringLiteral("dd/MM/yyyy"));
    const QTime time =
        timePart.isEmpty() ? QTime(0, 0) : QTime::fromString(timePart, Qt::ISODateWithMs);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QDateTime momentOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
    case QMetaType::QString:
        return parseMoment(value.toString().trimmed());
    default:
        return value.toDateTime();
    }
}

// A date Excel cannot hold (before March 1900) stays a text in the program's date form.
Cell dateCell(const SheetColumn& column, const QVariant& value) {
    const QDateTime moment = momentOf(value);
    const double serial = excelSerial(moment);
    // The smallest real serial is 61, so 0 is free to mean none. A time in a Date column stays in
    // the fraction, though the default format hides it.
    if (serial > 0)
        return {Cell::Kind::Date, serial, {}};
    // Unreadable values keep their own text; only a valid but early date is rewritten, such as
    // 15/01/1850.
    if (!moment.isValid())
        return textCell(value);
    const bool withTime = column.type == SheetColumn::Type::DateTime;
    return textCell(moment.toString(withTime ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                             : QStringLiteral("dd/MM/yyyy")));
}

qsizetype displayLength(const SheetColumn& column, const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Blank:
        return 0;
    case Cell::Kind::Text:
        return cell.text.size();
    case Cell::Kind::Date:
        return numberFormatOf(column).size();
    // For 1234567, 7 * 4 / 3 + 3 gives 12, the length of 1,234,567.00.
    case Cell::Kind::Number:
        // Room for the thousands separators and two decimals of the usual formats.
        return QString::number(std::trunc(cell.number), 'f', 0).size() * 4 / 3 + 3;
    }
    return 0;
}

} // namespace

const QVariant& valueAt(const QVector<QVariant>& row, int column) {
    // Static, so that the returned reference stays valid after the call; otherwise it points into
    // `row`.
    static const QVariant null;
    return column < row.size() ? row.at(column) : null;
}

Cell cellOf(const SheetColumn& column, const QVariant& value) {
    // Tested first, as a null number would convert to 0.
    if (value.isNull() || !value.isValid())
        return {};
    switch (column.type) {
    case SheetColumn::Type::Number:
        return numberCell(value);
    case SheetColumn::Type::Date:
    case SheetColumn::Type::DateTime:
        return dateCell(column, value);
    case SheetColumn::Type::Text:
        break;
    }
    return textCell(value);
}

double excelSerial(const QDateTime& moment) {
    if (!moment.isValid() || moment.date() < firstRealExcelDay)
        return 0;
    const double day = double(excelEpoch.daysTo(moment.date()));
    // 06:00 on 1 March 1900 gives 61.25.
    return day + double(moment.time().msecsSinceStartOfDay()) / msecsPerDay;
}

QString numberFormatOf(const SheetColumn& column) {
    if (!column.numberFormat.isEmpty())
        return column.numberFormat;
    switch (column.type) {
    case SheetColumn::Type::Date:
        return QStringLiteral("dd/mm/yyyy");
    case SheetColumn::Type::DateTime:
        return QStringLiteral("dd/mm/yyyy hh:mm:ss");
    case SheetColumn::Type::Number:
    case SheetColumn::Type::Text:
        break;
    }
    return {};
}

double widthOf(const SheetData& sheet, int column) {
    const SheetColumn& own = sheet.columns.at(column);
    if (own.width > 0)
        return own.width;
    qsizetype longest = own.caption.size();
    const qsizetype sampled = std::min<qsizetype>(sheet.rowCount(), widthSampleRows);
    QVector<QVariant> values;
    for (qsizetype r = 0; r < sampled; ++r) {
        sheet.rowValues(r, values);
        longest = std::max(longest, displayLength(own, cellOf(own, valueAt(values, column))));
    }
    // Two characters are added as a margin: a longest text of 3 gives 5, raised to 8, and one of
    // 100 is held at 60.
    return std::clamp(double(longest) + 2, minimumWidth, maximumWidth);
}

} // namespace shell::excel
