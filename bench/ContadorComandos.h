#pragma once

#include <QString>

class QSqlDatabase;

namespace db {
class Connection;
}

// Counts what one run costs the server: the statements the client sends and those the host
// programs run for it (SQLite: every statement traced on the connection; PostgreSQL: calls of
// the host's functions in the run's transaction, with track_functions on).
class ContadorComandos {
  public:
    explicit ContadorComandos(db::Connection& conexao);
    ~ContadorComandos();
    ContadorComandos(const ContadorComandos&) = delete;
    ContadorComandos& operator=(const ContadorComandos&) = delete;

    // Ends the count: the client's statements and what the host programs ran for them (SQLite
    // counts both; on PostgreSQL the client's are the number given).
    QString terminar(int comandosDoCliente);

  private:
    db::Connection& conexao_;
    bool sqlite_ = false;
    bool terminado_ = false;
};
