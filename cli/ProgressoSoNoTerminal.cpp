/*
 * Forwards progress to the previous interaction only while stderr is a terminal.
 */
#include "ProgressoSoNoTerminal.h"

#include "ProgressoTerminal.h"

namespace cli {

void ProgressoSoNoTerminal::progress(const QString& rotulo, int maximo, int posicao) {
    if (erroNoTerminal())
        anterior().progress(rotulo, maximo, posicao);
}

} // namespace cli
