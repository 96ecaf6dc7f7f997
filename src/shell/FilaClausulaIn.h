#pragma once

#include <QVariant>

namespace db {
class Pipeline;
}

namespace shell {

// Adds InsereClausulaIn's statement for the value to a pipeline (the type is checked now, with
// InsereClausulaIn's error): a run that files one value per row sends them together.
void enfileirarClausulaIn(db::Pipeline& fila, int chave, const QVariant& valor);

} // namespace shell
