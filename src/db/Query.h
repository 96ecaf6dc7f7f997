#pragma once

#include "db/Connection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace db {

// A short-lived statement on a connection: prepare, bind by name, run, read. Values pass
// through the connection's dialect both ways; column names are matched ignoring case.
// Every failure is thrown as DbError with the driver's text.
class Query {
  public:
    explicit Query(Connection& connection = Connection::dataBase());
    Query(const QString& sql, Connection& connection = Connection::dataBase());

    Query& prepare(const QString& sql);
    Query& bind(const QString& name, const QVariant& value);
    Query& exec();

    bool next();
    // After exec: the first column of the first row (null when there is none), the rest of the
    // result read past, so that a statement kept for the run leaves nothing pending.
    QVariant firstValue();
    QVariant value(const QString& column) const;
    QVariant value(int index) const;
    QVariant rawValue(int index) const { return query_.value(index); } // as the driver read it
    int columnCount() const;
    QString columnName(int index) const; // upper case
    int rowsAffected() const { return query_.numRowsAffected(); }
    const QString& sql() const { return sql_; }

    const Dialect& dialect() const { return connection_.dialect(); }
    Connection& connection() { return connection_; }

  private:
    Connection& connection_;
    QSqlQuery query_;
    QString sql_;
};

// Runs one statement with named values and returns the first column of its first row
// (null when there is none).
QVariant scalar(const QString& sql, const QVariantMap& values = {},
                Connection& connection = Connection::dataBase());
// Runs one statement that cannot be prepared (a server-side block), without values.
void executeDirect(const QString& sql, Connection& connection = Connection::dataBase());
// Runs one statement with named values.
void execute(const QString& sql, const QVariantMap& values = {},
             Connection& connection = Connection::dataBase());

} // namespace db
