/*
 * Sends step counts to whichever port is installed at each call; the destructor hides the display
 * even when a step throws.
 */
#include "shell/ProgressoExecucao.h"

#include "shell/Interacao.h"

namespace shell {

ProgressoExecucao::~ProgressoExecucao() {
    interacao().progress({}, 0, 0);
}

void ProgressoExecucao::mostrar(int feitos, int total) const {
    interacao().progress(rotulo_, total, feitos);
}

void percorrerComProgresso(const QString& rotulo, int total,
                           const std::function<void(int)>& passo) {
    const ProgressoExecucao progresso(rotulo);
    progresso.mostrar(0, total);
    // passo gets the zero-based index, the display the count after it; a total of 0 runs no step.
    for (int feitos = 0; feitos < total;) {
        passo(feitos);
        progresso.mostrar(++feitos, total);
    }
}

} // namespace shell
