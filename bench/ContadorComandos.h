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

    // Ends the count; "n comandos" (SQLite) or "n comandos + m chamadas de funções" (PostgreSQL).
    QString terminar(int comandosDoCliente);

  private:
    db::Connection& conexao_;
    bool sqlite_ = false;
    bool terminado_ = false;
};
