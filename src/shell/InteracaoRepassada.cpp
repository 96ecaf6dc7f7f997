/*
 * Overlaid ports must end in reverse order, since each reinstalls its predecessor.
 */
#include "shell/InteracaoRepassada.h"

namespace shell {

InteracaoRepassada::InteracaoRepassada() : anterior_(interacao()) {
    setInteracao(this);
}

InteracaoRepassada::~InteracaoRepassada() {
    setInteracao(&anterior_);
}

} // namespace shell
