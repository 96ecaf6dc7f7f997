#pragma once

#include "shell/Erro.h"

#include <QString>
#include <chrono>

namespace shell {

// The jobs that run unattended, one run at a time per company.
enum class Tarefa { Exportar = 1, Importar = 2, Monitoramento = 3 };

// Another run of the same job for the same company holds the lock.
class ExecucaoEmAndamento : public Erro {
  public:
    using Erro::Erro;
};

// The lock of one run of a whole job for a company, held by the database for the object's life
// so that it holds across machines sharing one server, and released by the database when the
// process dies: on PostgreSQL an advisory lock of the session, on SQLite a lock of the file
// "DATABASE-trava" beside the database (a byte per job and company, released by the system with
// the file). A run that finds the lock held tries again until `espera` has passed, then throws
// ExecucaoEmAndamento. It is not the export's turn (export/TurnoExportacao), which orders the
// writes of two runs; this one keeps a second scheduled run from starting at all.
class TravaExecucao {
  public:
    TravaExecucao(Tarefa tarefa, int empresa, std::chrono::milliseconds espera);
    ~TravaExecucao();
    TravaExecucao(const TravaExecucao&) = delete;
    TravaExecucao& operator=(const TravaExecucao&) = delete;

    static QString nome(Tarefa tarefa);

  private:
    bool tentar();
    void liberar() noexcept;

    Tarefa tarefa_;
    int empresa_;
    int arquivo_ = -1; // SQLite: the open lock file
    bool tomada_ = false;
};

} // namespace shell
