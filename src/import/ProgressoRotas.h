#pragma once

#include "import/ModeloRetorno.h"

#include <functional>

namespace importacao {

// Runs `processar` on each route in the answer's order, reporting "Importando rotas..." with the
// routes done of the answer's; the progress is hidden when the routes end, also on a failure.
void processarRotas(const std::vector<RotaRetorno>& rotas,
                    const std::function<void(const RotaRetorno&)>& processar);

} // namespace importacao
