#pragma once

#include <QString>

namespace db {

// Where a database lives: "sqlite:PATH" or "postgresql://user[:password]@host:port/dbname".
struct DatabaseUrl {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString path; // sqlite: main database file
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString dbname;

    static DatabaseUrl parse(const QString& text); // throws DbError on an unknown form
    QString driverName() const;
    QString toString() const; // without the password
};

} // namespace db
