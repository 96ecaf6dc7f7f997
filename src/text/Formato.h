#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace shell {

// The process-wide regional settings: Portuguese (Brazil) by default, never the C locale.
// Date and time masks use the classic tokens (dd, mm, yyyy, hh, nn, ss; "mm" right after an
// hour means minutes).
struct RegionalSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

RegionalSettings& regionalSettings();

// Switches the decimal separator for a scope (the imports read answer files with ".") and
// restores the previous one when the scope ends, also on an exception.
class DecimalSeparatorGuard {
  public:
    explicit DecimalSeparatorGuard(QChar separator);
    ~DecimalSeparatorGuard();
    DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
    DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;

  private:
    QChar previous_;
};

// A number written with a numeric mask: "0" a digit always written, "#" a digit written when
// significant, "." the decimal separator, "," anywhere turns on thousands separators, text in
// quotes and other characters are written as they are; up to three sections
// "positive;negative;zero". Rounds half away from zero. Under the default settings
// formatFloat("##,##0.00", 1234.5) is "1.234,50" and formatFloat("Total:,0", 1234) is
// "Total:1.234".
QString formatFloat(const QString& mask, double value);

// A date and time written with a date mask ("dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss").
QString formatDateTime(const QString& mask, const QDateTime& value);

// True when the mask formats numbers (it has a "0" or "#" placeholder outside quotes).
bool isNumberMask(const QString& mask);
// True when the mask formats dates or times.
bool isDateMask(const QString& mask);

// The text a grid shows for a value: the mask when it fits the value's kind, else the default
// writing (numbers with the decimal separator, dates as the short date, followed by the long
// time when the time of day is not midnight). Null gives the empty text.
QString formatValue(const QVariant& value, const QString& mask = {});

// Whether the value holds one of the numeric types (not text that reads as a number).
bool isNumericType(const QVariant& value);

// The value as a number when it is one (numeric types, or text that reads as a number in the
// C locale); nullopt otherwise.
std::optional<double> numberOf(const QVariant& value);

// Excel's spelling of a numeric mask ("##,##0.00" -> "#,##0.00", ",0" -> "#,##0").
QString excelNumberFormat(const QString& mask);

} // namespace shell
