#include "db/Dialect.h"

#include "db/DbError.h"
#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

namespace db {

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
