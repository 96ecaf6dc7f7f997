#include "db/SqliteDialect.h"

#include "db/StoredDate.h"

#include <QDateTime>

namespace db {

QString SqliteDialect::nextValue(const QString& sequence) const {
    return QString("KORVA_NEXTVAL('%1')").arg(sequence.toUpper());
}

QString SqliteDialect::serverTime() const {
    return "KORVA_SYSDATE()";
}

QString SqliteDialect::sessionUser() const {
    return "KORVA_USER()";
}

QString SqliteDialect::truncDay(const QString& expr) const {
    // arg() replaces only numbered markers, so %Y, %m and %d reach strftime untouched.
    return QString("strftime('%Y-%m-%d 00:00:00', %1)").arg(expr);
}

QString SqliteDialect::addDays(const QString& expr, int days) const {
    // The plus sign is added by hand because number() writes only the minus: 3 gives '+3 days' and
    // -3 gives '-3 days'. The time of day is kept.
    return QString("strftime('%Y-%m-%d %H:%M:%S', %1, '%2 days')")
        .arg(expr)
        .arg(days >= 0 ? "+" + QString::number(days) : QString::number(days));
}

QString SqliteDialect::program(const QString& qualifiedName) const {
    // SQLite has no schema-qualified function names, so "KORVA.SO_NUMERO" becomes KORVA_SO_NUMERO.
    return QString(qualifiedName).replace('.', '_').toUpper();
}

QString SqliteDialect::programCall(const QString& qualifiedName, const ProgramArgs& args) const {
    QStringList values;
    for (const auto& arg : args)
        values << arg.second;
    return program(qualifiedName) + "(" + values.join(", ") + ")";
}

QString SqliteDialect::numberToText(const QString& expr) const {
    // The inner cast drops the fraction: 12.7 becomes '12'.
    return QString("CAST(CAST(%1 AS INTEGER) AS TEXT)").arg(expr);
}

QString SqliteDialect::enableRole() const {
    return {};
}

QString SqliteDialect::transactionLock(int, const QString&) const {
    return {};
}

QString SqliteDialect::sessionLock(int, const QString&) const {
    return {};
}

QString SqliteDialect::sessionUnlock(int, const QString&) const {
    return {};
}

QString SqliteDialect::trySessionLock(int, const QString&) const {
    return {};
}

QString SqliteDialect::databaseFile() const {
    return "SELECT file FROM pragma_database_list WHERE name = 'main'";
}

QString SqliteDialect::jsonRows(const QString& placeholder, const QString& alias,
                                const JsonColumns& columns) const {
    QStringList spelled;
    // The column's name serves both as the JSON key and as the SQL alias; json_each gives one row
    // per array element, in its column "value".
    for (const auto& column : columns)
        spelled << QString("json_extract(value, '$.%1') AS %1").arg(column.first);
    return "(SELECT " + spelled.join(", ") + " FROM json_each(" + placeholder + ")) " + alias;
}

QVariant SqliteDialect::toBind(const QVariant& value) const {
    // Tested first, so that a null date stays null and is not formatted as text.
    if (value.isNull())
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return storedDateText(value.toDateTime());
    // A plain date is bound as midnight, 2024-12-13 as "2024-12-13 00:00:00", so that it compares
    // with stored date-times.
    if (value.typeId() == QMetaType::QDate)
        return storedDateText(value.toDate().startOfDay());
    return value;
}

namespace {

// "YYYY-MM-DD HH:MM:SS" read digit by digit: this runs for every text a query returns, as
// UTF-16 (through the driver) or UTF-8 (straight from SQLite).
template <typename Char> int digitsAt(const Char* c, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        // A non-ASCII UTF-8 byte also lands outside the digits after this cast, whether char is
        // signed or not. No sign is accepted, so -1 can only mean failure.
        const char16_t d = char16_t(c[i]);
        if (d < u'0' || d > u'9')
            return -1;
        value = value * 10 + (d - u'0');
    }
    return value;
}

template <typename Char> bool storedStamp(const Char* c, qsizetype size, qint64& stamp) {
    // The length is checked before the fixed positions are read. stamp is written only on success.
    if (size != 19)
        return false;
    if (c[4] != '-' || c[7] != '-' || c[10] != ' ' || c[13] != ':' || c[16] != ':')
        return false;
    const int parts[6] = {digitsAt(c, 0, 4),  digitsAt(c, 5, 2),  digitsAt(c, 8, 2),
                          digitsAt(c, 11, 2), digitsAt(c, 14, 2), digitsAt(c, 17, 2)};
    for (int part : parts)
        if (part < 0)
            return false;
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    // Digits in the right places are not enough: "2024-02-30 10:00:00" fails here and stays text.
    if (!date.isValid() || !time.isValid())
        return false;
    stamp = Dialect::packStamp(date, time);
    return true;
}

} // namespace

QVariant SqliteDialect::fromRead(const QVariant& value) const {
    qint64 stamp = 0;
    return readStamp(value, stamp) ? QVariant(unpackStamp(stamp)) : value;
}

bool SqliteDialect::readStamp(const QVariant& value, qint64& stamp) const {
    if (value.typeId() != QMetaType::QString)
        return false;
    // The type test above is what makes this cast valid; it reads the string in place instead of
    // copying it.
    const QString& text = *static_cast<const QString*>(value.constData());
    return storedStamp(text.utf16(), text.size(), stamp);
}

bool SqliteDialect::readStampUtf8(const char* text, int bytes, qint64& stamp) {
    return storedStamp(text, bytes, stamp);
}

} // namespace db

namespace db {

QString SqliteDialect::fixedDecimals(const QString& expr, int decimals) const {
    return QString("KORVA_TO_CHAR_FM(%1, %2)").arg(expr).arg(decimals);
}

QString SqliteDialect::divide(const QString& a, const QString& b) const {
    return QString("KORVA_DIVIDE(%1, %2)").arg(a, b);
}

QString SqliteDialect::dayText(const QString& expr) const {
    return QString("SUBSTR(%1, 1, 10)").arg(expr);
}

} // namespace db
