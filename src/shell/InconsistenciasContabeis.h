#pragma once

#include <QString>

namespace db {
class Dataset;
}

namespace shell {

// The user's sentence for a database failure, in the host's own words.
QString mensagemUsuario(const QString& mensagemTecnica);

// The accounting inconsistencies of a failed accounting run: the host records them, the list
// shows them, and the table is emptied again afterwards.
void gravarInconsistenciasContabeis();
void zerarInconsistenciasContabeis();
// Every recorded inconsistency by date and kind, with DESCRICAO (the first 250 characters of
// the error's description).
void abrirInconsistenciasContabeis(db::Dataset& inconsistencias);

} // namespace shell
