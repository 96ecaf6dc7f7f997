/*
 * Fits a list of routes to the shell's index-based progress loop, so both imports share the same
 * walk and the same label.
 */
#include "import/ProgressoRotas.h"

#include "import/ErroFormato.h"
#include "shell/ProgressoExecucao.h"

namespace importacao {

void processarRotas(const std::vector<RotaRetorno>& rotas,
                    const std::function<void(const RotaRetorno&)>& processar) {
    shell::percorrerComProgresso(tr("Importando rotas..."), int(rotas.size()),
                                 [&](int i) { processar(rotas[std::size_t(i)]); });
}

} // namespace importacao
