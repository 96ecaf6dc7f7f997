#include "db/PostgresDialect.h"

#include "db/StoredDate.h"

#include <QDateTime>

namespace db {

QString PostgresDialect::nextValue(const QString& sequence) const {
    return QString("nextval('%1')").arg(sequence.toLower());
}

QString PostgresDialect::serverTime() const {
    return "LOCALTIMESTAMP(0)";
}

QString PostgresDialect::sessionUser() const {
    // SET ROLE does not change SESSION_USER, so this still names the login user after enableRole.
    return "UPPER(CAST(SESSION_USER AS TEXT))";
}

QString PostgresDialect::truncDay(const QString& expr) const {
    return QString("date_trunc('day', %1)").arg(expr);
}

QString PostgresDialect::addDays(const QString& expr, int days) const {
    return QString("(%1 + interval '%2 day')").arg(expr).arg(days);
}

QString PostgresDialect::program(const QString& qualifiedName) const {
    // Only the first dot, the one after the schema, survives: "KORVA.PKG_KORVA.GET_EMPRESA"
    // becomes KORVA.PKG_KORVA_GET_EMPRESA.
    const int dot = qualifiedName.indexOf('.');
    if (dot < 0)
        return qualifiedName.toUpper();
    return (qualifiedName.left(dot + 1) + qualifiedName.mid(dot + 1).replace('.', '_')).toUpper();
}

QString PostgresDialect::programCall(const QString& qualifiedName, const ProgramArgs& args) const {
    QStringList values;
    for (const auto& arg : args)
        values << arg.first + " => " + arg.second;
    return program(qualifiedName) + "(" + values.join(", ") + ")";
}

QString PostgresDialect::numberToText(const QString& expr) const {
    // The cast to BIGINT rounds instead of cutting: a numeric 2.6 gives "3".
    return QString("CAST(CAST(%1 AS BIGINT) AS TEXT)").arg(expr);
}

// As SET ROLE does; a role is enabled by membership, no password asked for or sent.
QString PostgresDialect::enableRole() const {
    return "SELECT set_config('role', rolname, false) FROM pg_roles WHERE rolname = lower(:role)";
}

QString PostgresDialect::transactionLock(int kind, const QString& placeholder) const {
    return QString("SELECT pg_advisory_xact_lock(%1, %2)").arg(kind).arg(placeholder);
}

QString PostgresDialect::sessionLock(int kind, const QString& placeholder) const {
    return QString("SELECT pg_advisory_lock(%1, %2)").arg(kind).arg(placeholder);
}

QString PostgresDialect::sessionUnlock(int kind, const QString& placeholder) const {
    return QString("SELECT pg_advisory_unlock(%1, %2)").arg(kind).arg(placeholder);
}

QString PostgresDialect::trySessionLock(int kind, const QString& placeholder) const {
    return QString("SELECT CASE WHEN pg_try_advisory_lock(%1, %2) THEN 1 ELSE 0 END")
        .arg(kind)
        .arg(placeholder);
}

QString PostgresDialect::databaseFile() const {
    return {};
}

QString PostgresDialect::jsonRows(const QString& placeholder, const QString& alias,
                                  const JsonColumns& columns) const {
    QStringList spelled;
    for (const auto& [name, type] : columns)
        spelled << name + " " + type;
    return "json_to_recordset(CAST(" + placeholder + " AS json)) AS " + alias + "(" +
           spelled.join(", ") + ")";
}

// Dates travel as "YYYY-MM-DD HH:MM:SS" literals in the session's own time, so neither the
// driver nor the server shifts them through a time zone.
QVariant PostgresDialect::toBind(const QVariant& value) const {
    // Nulls leave before the type tests, so a null date is bound as null and never formatted.
    if (value.isNull())
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return storedDateText(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return storedDateText(value.toDate().startOfDay());
    return value;
}

QVariant PostgresDialect::fromRead(const QVariant& value) const {
    return value;
}

bool PostgresDialect::readStamp(const QVariant& value, qint64& stamp) const {
    if (value.typeId() != QMetaType::QDateTime)
        return false;
    const QDateTime moment = value.toDateTime();
    // unpackStamp rebuilds the moment as local time, so a value in UTC or another offset is
    // refused here; packed, it would come back as a different instant.
    if (!moment.isValid() || moment.timeSpec() != Qt::LocalTime)
        return false;
    stamp = packStamp(moment.date(), moment.time());
    return true;
}

} // namespace db

namespace db {

QString PostgresDialect::fixedDecimals(const QString& expr, int decimals) const {
    return QString("TO_CHAR(%1, 'FM9999999999999.%2')").arg(expr, QString(decimals, u'0'));
}

QString PostgresDialect::divide(const QString& a, const QString& b) const {
    // Without the cast two integers would divide as integers, 7 / 2 giving 3 and not 3.5. Both
    // places are filled in one pass, so a "%2" inside the first expression stays as it is.
    return QString("(CAST(%1 AS NUMERIC) / (%2))").arg(a, b);
}

QString PostgresDialect::dayText(const QString& expr) const {
    return QString("TO_CHAR(%1, 'YYYY-MM-DD')").arg(expr);
}

} // namespace db
