#include "db/Dialect.h"

#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

#include <QSqlError>

#include <array>

namespace db {

// Qt's SQLite driver files every failure while stepping a statement (a function's error
// included) under "connection error", although an embedded database cannot lose its server;
// PostgreSQL's driver uses it for a broken connection only.
DbError Dialect::statementError(const QSqlError& error) const {
    const bool lost = name() != "sqlite" && error.type() == QSqlError::ConnectionError;
    return DbError(error.text(), lost);
}

QString Dialect::callProgram(const QString& qualifiedName, const ProgramArgs& args) const {
    return "SELECT " + programCall(qualifiedName, args);
}

QString Dialect::callPrograms(const std::vector<std::pair<QString, ProgramArgs>>& calls) const {
    QStringList expressions;
    for (const auto& [name, args] : calls)
        expressions << programCall(name, args);
    return "SELECT " + expressions.join(", ");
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

namespace {

// The last few stamps made local date-times, per thread: making one asks the C library for the
// zone's offset (a look at the zone file each time), and a list's dates repeat (its rows' days).
class RecentMoments {
  public:
    QDateTime moment(qint64 stamp) {
        for (const Entry& e : entries_)
            if (e.stamp == stamp && e.moment.isValid())
                return e.moment;
        Entry& e = entries_[next_++ % entries_.size()];
        e.stamp = stamp;
        e.moment = QDateTime(QDate::fromJulianDay(stamp / kMsecsPerDay),
                             QTime::fromMSecsSinceStartOfDay(int(stamp % kMsecsPerDay)));
        return e.moment;
    }

  private:
    struct Entry {
        qint64 stamp = 0;
        QDateTime moment;
    };
    std::array<Entry, 4> entries_;
    std::size_t next_ = 0;
};

} // namespace

QDateTime Dialect::unpackStamp(qint64 stamp) {
    thread_local RecentMoments recent;
    return recent.moment(stamp);
}

} // namespace db
