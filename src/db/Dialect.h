#pragma once

#include "db/DbError.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace db {

constexpr qint64 kMsecsPerDay = 86400000;

// The columns of a table bound as one JSON value: name in lower case (the member of that name)
// and type ("bigint" or "text").
using JsonColumns = std::vector<std::pair<QString, QString>>;

// What differs between the two database servers. Queries are written in the portable subset;
// everything else is spelled by the dialect.
class Dialect {
  public:
    virtual ~Dialect() = default;
    virtual QString name() const = 0;

    // SQL expression giving the next value of a sequence ("KORVA_VEN.SQ_X").
    virtual QString nextValue(const QString& sequence) const = 0;
    // SQL expression of the server's local date and time.
    virtual QString serverTime() const = 0;
    // SQL expression of the session's database user.
    virtual QString sessionUser() const = 0;
    // SQL expression: the timestamp expression truncated to the start of its day.
    virtual QString truncDay(const QString& expr) const = 0;
    // SQL expression: the timestamp expression moved by a whole number of days.
    virtual QString addDays(const QString& expr, int days) const = 0;
    // Spelling of a host program ("KORVA.PKG_KORVA.GET_EMPRESA") usable inside an expression.
    virtual QString program(const QString& qualifiedName) const = 0;
    // SQL expression calling a host program with named arguments (name, placeholder).
    using ProgramArgs = std::vector<std::pair<QString, QString>>;
    virtual QString programCall(const QString& qualifiedName, const ProgramArgs& args) const = 0;
    // A whole statement calling a host program; one calling several, in order, in one statement.
    QString callProgram(const QString& qualifiedName, const ProgramArgs& args) const;
    QString callPrograms(const std::vector<std::pair<QString, ProgramArgs>>& calls) const;
    // Query enabling the database role named :role for the session when the server has it: one
    // row then, none when it has no such role (empty where roles do not exist).
    virtual QString enableRole() const = 0;
    // Statement taking a lock named by the number `kind` and the value of the placeholder, held
    // by the session until its transaction ends (empty where a writer already locks the whole
    // database).
    virtual QString transactionLock(int kind, const QString& placeholder) const = 0;
    // Statements taking and giving back such a lock held by the session across transactions
    // (empty where a writer already locks the whole database).
    virtual QString sessionLock(int kind, const QString& placeholder) const = 0;
    virtual QString sessionUnlock(int kind, const QString& placeholder) const = 0;
    // Query trying such a session lock without waiting: one row, 1 when it was taken and 0
    // when another session holds it (empty
    // where the database has no such locks).
    virtual QString trySessionLock(int kind, const QString& placeholder) const = 0;
    // Query giving the file of the main database, one row (empty for a server).
    virtual QString databaseFile() const = 0;
    // A FROM item: the rows of the JSON array of objects bound to the placeholder, under the
    // alias with the given columns.
    virtual QString jsonRows(const QString& placeholder, const QString& alias,
                             const JsonColumns& columns) const = 0;
    // SQL expression: a number formatted as text without decimals.
    virtual QString numberToText(const QString& expr) const = 0;
    // SQL expression: the number as text with the given decimals and "." as decimal point,
    // without a leading zero before it (Oracle's 'FM9999999999999D00': 0.5 is ".50"); null
    // stays null.
    virtual QString fixedDecimals(const QString& expr, int decimals) const = 0;
    // SQL expression: a divided by b, failing the statement when b is 0 (null a gives null).
    virtual QString divide(const QString& a, const QString& b) const = 0;
    // SQL expression: the day of a date as text "YYYY-MM-DD".
    virtual QString dayText(const QString& expr) const = 0;

    // Values on their way in and out (dates on SQLite are stored as ISO text).
    virtual QVariant toBind(const QVariant& value) const = 0;
    // The failure of a statement, telling a lost connection (the server went away) apart from a
    // statement the database refused.
    DbError statementError(const QSqlError& error) const;
    virtual QVariant fromRead(const QVariant& value) const = 0;
    // A value as the driver read it that fromRead gives as a date and time: its wall-clock time
    // packed by packStamp (a dataset keeps those 8 bytes and makes the QDateTime only when the
    // value is asked for); false for any other value.
    virtual bool readStamp(const QVariant& value, qint64& stamp) const = 0;

    static qint64 packStamp(const QDate& date, const QTime& time);
    static QDateTime unpackStamp(qint64 stamp); // local time, as fromRead gives it

    static std::unique_ptr<Dialect> forDriver(const QString& driverName);
};

} // namespace db
