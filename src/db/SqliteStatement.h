#pragma once

#include "db/DatasetColumn.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection;

// A statement run through SQLite's own interface on the connection's session, read straight
// into dataset columns with the values Qt's SQLite driver gives (INTEGER as qlonglong, REAL as
// double, TEXT as QString or a stored date, BLOB as QByteArray, NULL as a null QString): the
// driver's copies of every value are most of what loading a long list costs.
class SqliteStatement {
  public:
    // The connection's native handle, or nullptr when it is not an open SQLite session.
    static sqlite3* handle(Connection& connection);

    // Prepares and binds (values as Query binds them); throws DbError.
    SqliteStatement(sqlite3* database, const QString& sql, const QVariantMap& values,
                    const Dialect& dialect);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    QStringList columnNames() const; // upper case
    // Appends every row to the columns (one per result column); returns the rows read.
    int readInto(std::vector<DatasetColumn>& columns);

  private:
    void bind(const QString& name, const QVariant& value);
    void appendCell(DatasetColumn& column, int index);

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace db
