#pragma once

#include <QString>
#include <QVariantMap>

namespace db {
class Connection;
}

// The baseline of a list: the same statement, with the same values, run through the database's
// own C interface (sqlite3 on SQLite, libpq on PostgreSQL) on the connection's own session,
// reading every cell of every row.
struct LeituraNativa {
    long long linhas = 0;
    int colunas = 0;
    long long bytes = 0; // of the cells read (keeps the reads from being skipped)
};

LeituraNativa lerNativo(db::Connection& conexao, const QString& sql, const QVariantMap& valores);
