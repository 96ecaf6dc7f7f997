#pragma once

#include <QString>

namespace db {

// Where a database lives: "sqlite:PATH" or "postgresql://user[:password]@host:port/dbname".
// Seconds a PostgreSQL server has to complete a new connection.
constexpr int kConnectTimeoutSeconds = 10;

struct DatabaseUrl {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString path; // sqlite: main database file
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString dbname;
    int connectTimeoutSeconds = kConnectTimeoutSeconds;

    static DatabaseUrl parse(const QString& text); // throws DbError on an unknown form
    QString driverName() const;
    QString toString() const; // without the password

    // The text with the password of every database URL in it masked: the form to use in every
    // message and log line that shows a URL.
    static QString masked(const QString& text);
};

} // namespace db
