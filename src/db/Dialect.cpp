#include "db/Dialect.h"

#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

#include <QSqlError>

namespace db {

// Qt's SQLite driver files every failure while stepping a statement (a function's error
// included) under "connection error", although an embedded database cannot lose its server;
// PostgreSQL's driver uses it for a broken connection only.
DbError Dialect::statementError(const QSqlError& error) const {
    const bool lost = name() != "sqlite" && error.type() == QSqlError::ConnectionError;
    return DbError(error.text(), lost);
}

std::unique_ptr<Dialect> Dialect::forDriver(const QString& driverName) {
    if (driverName == "QSQLITE")
        return std::make_unique<SqliteDialect>();
    if (driverName == "QPSQL")
        return std::make_unique<PostgresDialect>();
    throw DbError("Banco de dados não suportado: " + driverName);
}

qint64 Dialect::packStamp(const QDate& date, const QTime& time) {
    return date.toJulianDay() * kMsecsPerDay + time.msecsSinceStartOfDay();
}

QDateTime Dialect::unpackStamp(qint64 stamp) {
    return QDateTime(QDate::fromJulianDay(stamp / kMsecsPerDay),
                     QTime::fromMSecsSinceStartOfDay(int(stamp % kMsecsPerDay)));
}

} // namespace db
