#pragma once

#include "db/DbError.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace db {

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
    // A whole statement calling a host program with named arguments (name, placeholder).
    virtual QString callProgram(const QString& qualifiedName,
                                const std::vector<std::pair<QString, QString>>& args) const = 0;
    // Statement enabling a database role for the session (empty where roles do not exist).
    virtual QString enableRole(const QString& role) const = 0;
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

    static std::unique_ptr<Dialect> forDriver(const QString& driverName);
};

} // namespace db
