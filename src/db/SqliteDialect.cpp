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
    return QString("strftime('%Y-%m-%d 00:00:00', %1)").arg(expr);
}

QString SqliteDialect::addDays(const QString& expr, int days) const {
    return QString("strftime('%Y-%m-%d %H:%M:%S', %1, '%2 days')")
        .arg(expr)
        .arg(days >= 0 ? "+" + QString::number(days) : QString::number(days));
}

QString SqliteDialect::program(const QString& qualifiedName) const {
    return QString(qualifiedName).replace('.', '_').toUpper();
}

QString SqliteDialect::callProgram(const QString& qualifiedName,
                                   const std::vector<std::pair<QString, QString>>& args) const {
    QStringList values;
    for (const auto& arg : args)
        values << arg.second;
    return "SELECT " + program(qualifiedName) + "(" + values.join(", ") + ")";
}

QString SqliteDialect::numberToText(const QString& expr) const {
    return QString("CAST(CAST(%1 AS INTEGER) AS TEXT)").arg(expr);
}

QString SqliteDialect::enableRole(const QString&) const {
    return {};
}

QVariant SqliteDialect::toBind(const QVariant& value) const {
    if (value.isNull())
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return storedDateText(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return storedDateText(value.toDate().startOfDay());
    return value;
}

namespace {

// "YYYY-MM-DD HH:MM:SS" read digit by digit: this runs for every text a query returns.
int digitsAt(const QChar* c, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t d = c[i].unicode();
        if (d < u'0' || d > u'9')
            return -1;
        value = value * 10 + (d - u'0');
    }
    return value;
}

QDateTime storedStamp(const QString& text) {
    if (text.size() != 19)
        return {};
    const QChar* c = text.constData();
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u' ' || c[13] != u':' || c[16] != u':')
        return {};
    const int parts[6] = {digitsAt(c, 0, 4),  digitsAt(c, 5, 2),  digitsAt(c, 8, 2),
                          digitsAt(c, 11, 2), digitsAt(c, 14, 2), digitsAt(c, 17, 2)};
    for (int part : parts)
        if (part < 0)
            return {};
    return QDateTime(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5]));
}

} // namespace

QVariant SqliteDialect::fromRead(const QVariant& value) const {
    if (value.typeId() != QMetaType::QString)
        return value;
    const QDateTime stamp = storedStamp(value.toString());
    return stamp.isValid() ? QVariant(stamp) : value;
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
