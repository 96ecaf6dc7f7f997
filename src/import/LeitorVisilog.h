#pragma once

#include "import/ModeloRetorno.h"

#include <QString>
#include <optional>

namespace importacao {

// Reads the Visilog routes answer (a JSON array of routes, each with "ROT_LISTPED"), keeping
// the order of routes and orders. Text that is not JSON gives nullopt; JSON of another shape
// (not an array, an element that is not an object, a missing key, an order value that is not a
// number) is a shell::Erro. The loading order of an order is N - PED_ROTA_SEQ + 1.
std::optional<RespostaRoteirizador> lerRespostaVisilog(const QString& texto);

} // namespace importacao
