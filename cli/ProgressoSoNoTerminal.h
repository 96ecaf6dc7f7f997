#pragma once

#include "shell/InteracaoRepassada.h"

namespace cli {

// For as long as it lives, the progress of a run reaches the terminal's progress line only: when
// stderr is not a terminal it prints nothing, not even the step lines, so that scripts read the
// same stderr as from a run that reported no progress.
class ProgressoSoNoTerminal : public shell::InteracaoRepassada {
  public:
    void progress(const QString& rotulo, int maximo, int posicao) override;
};

} // namespace cli
