#pragma once

#include "db/Transaction.h"

#include <QList>
#include <optional>

namespace exportacao {

struct EntradaExportacao;

// One export run at a time per company, for the object's life: a run of the same company started
// meanwhile waits, and then sees this run's records. On PostgreSQL a lock of the session (the
// run's statements commit one by one, as a failing one must not undo the others); on SQLite a
// transaction holding the file's writer lock from the start, committed at the end whatever
// happened (a failed statement there leaves the others).
class TurnoExportacao {
  public:
    explicit TurnoExportacao(int empresa);
    ~TurnoExportacao();
    TurnoExportacao(const TurnoExportacao&) = delete;
    TurnoExportacao& operator=(const TurnoExportacao&) = delete;

  private:
    int empresa_;
    std::optional<db::Transaction> transacao_;
};

// Unmarks the marked orders of the pending list that have a record by now (another run sent them
// while this one waited) and gives their numbers, in list order.
QList<qint64> desmarcarJaEnviados(const EntradaExportacao& entrada);
// Whether a row shown in the grid is still marked.
bool restamMarcados(const EntradaExportacao& entrada);

} // namespace exportacao
