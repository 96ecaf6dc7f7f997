#pragma once

#include <QString>

namespace db {
class Connection;
}

// Counts the statements one run costs, as the server sees them: on SQLite every statement
// traced on the connection (the client's and those the host programs run for them); on
// PostgreSQL the executions pg_stat_statements records for the database, nested ones included
// (the server must load the module: shared_preload_libraries = pg_stat_statements).
class ContadorComandos {
  public:
    explicit ContadorComandos(db::Connection& conexao);
    ~ContadorComandos();
    ContadorComandos(const ContadorComandos&) = delete;
    ContadorComandos& operator=(const ContadorComandos&) = delete;

    // Ends the count and describes it. On PostgreSQL the server must load pg_stat_statements.
    QString terminar();

  private:
    // Prepares a PostgreSQL database for counting; false when the server lacks the module.
    static bool prepararPostgres(db::Connection& conexao);

    db::Connection& conexao_;
    bool sqlite_ = false;
    bool terminado_ = false;
};
