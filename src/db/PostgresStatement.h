#pragma once

#include "db/DatasetColumn.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <utility>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace db {

class Connection;
class Dialect;

// A statement run through libpq on the connection's session, its rows read straight into
// dataset columns with the values Qt's PostgreSQL driver gives (by the column's type: bool,
// int, qlonglong, double, QDate, QTime, QDateTime in local time, QByteArray, else QString;
// NULL as a null of that type): the driver's conversion of every value is most of what loading
// a long list costs. Named placeholders (":NAME") become $1, $2 ...
class PostgresStatement {
  public:
    // The connection's native handle, or nullptr when it is not an open PostgreSQL session.
    static PGconn* handle(Connection& connection);

    // Runs the statement with the values (bound as Query binds them), parsed, bound and run in
    // one round trip; throws DbError (connection lost when the session is gone).
    PostgresStatement(PGconn* database, const QString& sql, const QVariantMap& values,
                      const Dialect& dialect);
    ~PostgresStatement();
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

    // Runs the statements in pipeline mode, their answers read at one sync point: one round
    // trip for all. Throws the DbError of the first that failed (the server runs none after it;
    // without a transaction of the session they are one implicit transaction, undone whole).
    static std::vector<std::unique_ptr<PostgresStatement>>
    runTogether(PGconn* database, const std::vector<std::pair<QString, QVariantMap>>& statements,
                const Dialect& dialect);

    QStringList columnNames() const; // upper case
    // The first row's first value; null when there is none.
    QVariant firstValue() const;
    // Appends every row to the columns (one per result column); returns the rows read.
    int readInto(std::vector<DatasetColumn>& columns);

  private:
    explicit PostgresStatement(PGresult* result) : result_(result) {}
    void readCell(DatasetColumn& column, int row, int c, unsigned oid, QMetaType::Type type) const;
    PGresult* result_ = nullptr;
};

// The values of a statement for libpq, as Query binds them: text, except bytes (binary); NULL as
// a null pointer. The statement's ":NAME" placeholders become $n.
struct PostgresParameters {
    PostgresParameters(const QString& sql, const QVariantMap& values, const Dialect& dialect);
    QByteArray text;
    std::vector<QByteArray> data;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    int count() const { return int(values.size()); }
};

// ":NAME" placeholders outside quotes and "::" casts become $n, numbered in order of first
// appearance; names gets the names in that order.
QString numberPlaceholders(const QString& sql, QStringList& names);

} // namespace db
