/*
 * Turns numbers, dates and grid values into text by following masks, with separators taken from
 * one process-wide settings object. formatValue looks at the value's type and the mask and hands
 * over to formatFloat, formatDateTime or a default writing. formatFloat splits the mask into
 * sections, parses the chosen one into a NumberMask and fills it with digits rounded as text. The
 * mask readers share skipQuoted, so quoted text is never taken for a placeholder. Settings are
 * read at the moment of writing, so a DecimalSeparatorGuard alters whatever is formatted while it
 * lives.
 */
#include "text/Formato.h"

#include "db/StoredDate.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace shell {

RegionalSettings& regionalSettings() {
    static RegionalSettings settings;
    return settings;
}

// The initializer list saves the current separator before the body replaces it. Guards nest when
// they end in reverse order: each restores what it found.
DecimalSeparatorGuard::DecimalSeparatorGuard(QChar separator)
    : previous_(regionalSettings().decimalSeparator) {
    regionalSettings().decimalSeparator = separator;
}

DecimalSeparatorGuard::~DecimalSeparatorGuard() {
    regionalSettings().decimalSeparator = previous_;
}

namespace {

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Index just past the quoted text that starts at `start` (the closing quote included).
int skipQuoted(const QString& mask, int start) {
    const int close = mask.indexOf(mask[start], start + 1);
    return close < 0 ? mask.size() : close + 1;
}

// Cuts the mask at semicolons outside quotes. What follows the last one is always added, so even
// an empty mask gives one section and callers may take the first unchecked.
QStringList splitSections(const QString& mask) {
    QStringList sections;
    int begin = 0;
    for (int i = 0; i < mask.size();) {
        if (isQuote(mask[i])) {
            i = skipQuoted(mask, i);
        } else if (mask[i] == u';') {
            sections << mask.mid(begin, i - begin);
            begin = ++i;
        } else {
            ++i;
        }
    }
    sections << mask.mid(begin);
    return sections;
}

struct NumberMask {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
};

NumberMask parseNumberMask(const QString& section) {
    NumberMask m;
    bool started = false, point = false, zeroSeen = false;
    // Literal text goes to the prefix until the first placeholder or point, then to the suffix.
    auto literal = [&](const QString& text) { (started ? m.suffix : m.prefix) += text; };
    for (int i = 0; i < section.size();) {
        const QChar c = section[i];
        if (isQuote(c)) {
            const int end = skipQuoted(section, i);
            literal(section.mid(i + 1, std::max(0, end - i - 2)));
            i = end;
            continue;
        }
        if (c == u'0' || c == u'#') {
            started = true;
            if (point) {
                ++m.maxDecimals;
                // A zero makes the decimals before it mandatory too: "#.#0" writes at least two,
                // while "0.0#" writes at least one and at most two.
                if (c == u'0')
                    m.minDecimals = m.maxDecimals;
            } else if (c == u'0' || zeroSeen) {
                // After the first zero, "#" also counts as a digit always written: "#0#" asks for
                // two.
                zeroSeen = true;
                ++m.minInteger;
            }
        } else if (c == u'.' && !point) {
            started = point = true;
        } else if (c == u',') {
            m.thousands = true;
        } else {
            literal(QString(c));
        }
        ++i;
    }
    return m;
}

struct Digits {
    QString integer; // without leading zeros; empty for zero
    QString fraction;
};

// The decimal digits of a non-negative value rounded half away from zero to `decimals`
// places. Works from 15 significant digits so that 2.675 rounds like the decimal it reads as.
Digits roundedDigits(double value, int decimals) {
    // Fourteen digits after the point make 15 significant ones. 2.675 gives 2.67500000000000e+00:
    // with two decimals keep is 3 and the digit there is 5, so 267 becomes 268.
    const QString e = QString::number(value, 'e', 14);
    const int ePos = e.indexOf(u'e');
    QString digits = e.left(ePos).remove(u'.');
    int integerLength = e.mid(ePos + 1).toInt() + 1;
    // Values under one get leading zeros so that one integer digit exists: 0.05 becomes 005 and so
    // on, and with one decimal it rounds to 0.1.
    if (integerLength < 1) {
        digits.prepend(QString(1 - integerLength, u'0'));
        integerLength = 1;
    }
    const int keep = integerLength + decimals;
    if (digits.size() <= keep)
        digits += QString(keep + 1 - digits.size(), u'0');
    const bool up = digits[keep] >= u'5';
    digits.truncate(keep);
    // Carries through nines. When the first digit overflows, a new one goes in front: 999.95 with
    // one decimal passes from 9999 to 0000 to 10000, read as 1000 and 0.
    for (int i = keep - 1; up && i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = u'0';
        if (i == 0) {
            digits.prepend(u'1');
            ++integerLength;
        }
    }
    Digits result{digits.left(integerLength), digits.mid(integerLength)};
    while (!result.integer.isEmpty() && result.integer[0] == u'0')
        result.integer.remove(0, 1);
    return result;
}

QString groupThousands(const QString& integer) {
    QString out;
    for (int i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += regionalSettings().thousandSeparator;
        out += integer[i];
    }
    return out;
}

QString applyNumberMask(const NumberMask& m, double value, bool withSign) {
    Digits d = roundedDigits(std::fabs(value), m.maxDecimals);
    // Judged after rounding, so that -0.001 under "0.00" is written without a minus sign.
    const bool nonZero = !d.integer.isEmpty() || d.fraction.count(u'0') != d.fraction.size();
    QString integer = d.integer;
    // Padding comes before grouping so that the added zeros are grouped too: 12 under "0,000"
    // becomes "0.012" with the default separators.
    if (integer.size() < m.minInteger)
        integer.prepend(QString(m.minInteger - integer.size(), u'0'));
    if (m.thousands)
        integer = groupThousands(integer);
    while (d.fraction.size() > m.minDecimals && d.fraction.endsWith(u'0'))
        d.fraction.chop(1);
    QString out = m.prefix + integer;
    if (!d.fraction.isEmpty())
        out += regionalSettings().decimalSeparator + d.fraction;
    out += m.suffix;
    return withSign && value < 0 && nonZero ? QChar(u'-') + out : out;
}

QString defaultNumber(const QVariant& value) {
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
        return value.toString();
    // Fifteen digits hide binary noise: 0.1 + 0.2 is written as 0,3 under the default settings.
    QString text = QString::number(value.toDouble(), 'g', 15);
    return text.replace(u'.', regionalSettings().decimalSeparator);
}

QString defaultDateTime(const QDateTime& value) {
    const RegionalSettings& s = regionalSettings();
    const QTime time = value.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return formatDateTime(s.shortDateFormat, value);
    return formatDateTime(s.shortDateFormat + u' ' + s.longTimeFormat, value);
}

std::optional<QDateTime> dateTimeOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // Tries ISO, then the stored format, then a bare ISO date taken as the start of its day. Text
    // that fits none leaves dt invalid and gives nullopt.
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, db::kStoredDateFormat);
    if (!dt.isValid())
        dt = QDate::fromString(text, Qt::ISODate).startOfDay();
    return dt.isValid() ? std::optional(dt) : std::nullopt;
}

QString pad(int number, int width) {
    return QString("%1").arg(number, width, 10, QChar(u'0'));
}

// One date token of `count` equal letters.
QString dateToken(QChar letter, int count, const QDateTime& value, bool afterHour) {
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QDate d = value.date();
    const QTime t = value.time();
    switch (letter.toLower().unicode()) {
    case 'y':
        return count >= 3 ? pad(d.year(), 4) : pad(d.year() % 100, 2);
    case 'm':
        // The same letter serves minutes and months: one or two right after an hour are minutes,
        // while three or more are a month name wherever they stand.
        if (afterHour && count <= 2)
            return pad(t.minute(), count);
        if (count >= 3)
            return brazil.monthName(d.month(),
                                    count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        return pad(d.month(), count);
    case 'd':
        // Five or more letters stand for the whole short date, written by a nested call, so
        // shortDateFormat must not hold such a run itself.
        if (count >= 5)
            return formatDateTime(regionalSettings().shortDateFormat, value);
        if (count >= 3)
            return brazil.dayName(d.dayOfWeek(),
                                  count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        return pad(d.day(), count);
    case 'h':
        return pad(t.hour(), std::min(count, 2));
    case 'n':
        return pad(t.minute(), std::min(count, 2));
    case 's':
        return pad(t.second(), std::min(count, 2));
    case 'z':
        return pad(t.msec(), count >= 3 ? 3 : 1);
    default:
        return QString(count, letter);
    }
}

bool scanMask(const QString& mask, const QString& letters) {
    for (int i = 0; i < mask.size();) {
        if (isQuote(mask[i])) {
            i = skipQuoted(mask, i);
            continue;
        }
        if (letters.contains(mask[i].toLower()))
            return true;
        ++i;
    }
    return false;
}

} // namespace

QString formatFloat(const QString& mask, double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList sections = splitSections(mask);
    // The section is chosen by the value before rounding. A negative section writes its own sign:
    // -5 under "0.00;(0.00)" gives "(5,00)". An empty or absent section falls back to the first,
    // which gets a minus sign where needed.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return applyNumberMask(parseNumberMask(sections[1]), value, false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return applyNumberMask(parseNumberMask(sections[2]), value, false);
    return applyNumberMask(parseNumberMask(sections[0]), value, true);
}

QString formatDateTime(const QString& mask, const QDateTime& value) {
    QString out;
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i];
        if (isQuote(c)) {
            const int end = skipQuoted(mask, i);
            out += mask.mid(i + 1, std::max(0, end - i - 2));
            i = end;
        } else if (c == u'/' || c == u':') {
            out += c == u'/' ? regionalSettings().dateSeparator : regionalSettings().timeSeparator;
            ++i;
        } else if (QString("ymdhnsz").contains(c.toLower())) {
            int count = 1;
            while (i + count < mask.size() && mask[i + count].toLower() == c.toLower())
                ++count;
            out += dateToken(c, count, value, afterHour);
            // Separators and literals leave the flag alone, so "hh:mm" reaches the minutes; any
            // other token clears it.
            afterHour = c.toLower() == u'h';
            i += count;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

bool isNumberMask(const QString& mask) {
    return scanMask(mask, "0#");
}

bool isDateMask(const QString& mask) {
    // A number placeholder wins over date letters: "dias 0" is a number mask although d and s are
    // date tokens.
    return !isNumberMask(mask) && scanMask(mask, "ymdhns");
}

std::optional<double> numberOf(const QVariant& value) {
    if (isNumericType(value))
        return value.toDouble();
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString formatValue(const QVariant& value, const QString& mask) {
    if (!value.isValid() || value.isNull())
        return {};
    const bool numeric = isNumericType(value);
    // Text that reads as a number takes the numeric mask too; other text falls through to the
    // cases below.
    if (isNumberMask(mask) && (numeric || value.typeId() == QMetaType::QString))
        if (const auto number = numberOf(value))
            return formatFloat(mask, *number);
    if (numeric)
        return defaultNumber(value);
    const bool temporal =
        value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
    // Text is tried as a date only under a date mask, and text that does not parse is shown
    // unchanged.
    if (temporal || isDateMask(mask))
        if (const auto dt = dateTimeOf(value))
            return isDateMask(mask) ? formatDateTime(mask, *dt) : defaultDateTime(*dt);
    return value.toString();
}

QString excelNumberFormat(const QString& mask) {
    if (!isNumberMask(mask))
        return {};
    // Only the first section counts, and just its thousands flag and decimals: "0.0##" gives one
    // zero and two "#" after the point. The separators are Excel's own notation, whatever the
    // regional settings say.
    const NumberMask m = parseNumberMask(splitSections(mask).first());
    QString format = m.thousands ? "#,##0" : "0";
    if (m.maxDecimals > 0)
        format +=
            u'.' + QString(m.minDecimals, u'0') + QString(m.maxDecimals - m.minDecimals, u'#');
    return format;
}

bool isNumericType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace shell
