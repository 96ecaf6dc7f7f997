#include "db/Query.h"

#include "db/DbError.h"
#include "db/PostgresStatement.h"

#include <QSqlError>
#include <QSqlRecord>

namespace db {

Query::Query(Connection& connection) : connection_(connection), query_(connection.database()) {}

Query::Query(const QString& sql, Connection& connection) : Query(connection) {
    prepare(sql);
}

Query& Query::prepare(const QString& sql) {
    sql_ = sql;
    // Set ahead of preparing, since the driver takes it into account when the statement is run;
    // rows can then be visited only once, in order.
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        throw connection_.dialect().statementError(query_.lastError());
    return *this;
}

Query& Query::bind(const QString& name, const QVariant& value) {
    // "ID" and ":ID" bind the same placeholder.
    const QString placeholder = name.startsWith(':') ? name : ":" + name;
    query_.bindValue(placeholder, dialect().toBind(value));
    return *this;
}

Query& Query::exec() {
    if (!query_.exec())
        throw connection_.dialect().statementError(query_.lastError());
    return *this;
}

bool Query::next() {
    return query_.next();
}

QVariant Query::firstValue() {
    // The value is taken before the loop below, because each next() leaves the row it was read
    // from.
    const QVariant first = next() ? value(0) : QVariant();
    while (next()) {
    }
    return first;
}

QVariant Query::value(const QString& column) const {
    const QSqlRecord record = query_.record();
    // The first match wins when two columns share a name; the scan is repeated on each call, so a
    // loop over many rows is cheaper by index.
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return value(i);
    throw DbError("Campo não encontrado: " + column);
}

QVariant Query::value(int index) const {
    return dialect().fromRead(query_.value(index));
}

int Query::columnCount() const {
    return query_.record().count();
}

QString Query::columnName(int index) const {
    return query_.record().fieldName(index).toUpper();
}

// A statement run once costs one round trip on PostgreSQL through libpq, against three through
// Qt's driver (prepare, run, free).
QVariant scalar(const QString& sql, const QVariantMap& values, Connection& connection) {
    if (PGconn* postgres = PostgresStatement::handle(connection))
        return PostgresStatement(postgres, sql, values, connection.dialect()).firstValue();
    Query query(sql, connection);
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bind(it.key(), it.value());
    return query.exec().firstValue();
}

void executeDirect(const QString& sql, Connection& connection) {
    QSqlQuery query(connection.database());
    if (!query.exec(sql))
        throw connection.dialect().statementError(query.lastError());
}

void execute(const QString& sql, const QVariantMap& values, Connection& connection) {
    if (PGconn* postgres = PostgresStatement::handle(connection)) {
        PostgresStatement(postgres, sql, values, connection.dialect());
        return;
    }
    Query query(sql, connection);
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
}

} // namespace db
