/*
 * Shows run progress on the console's panel and passes each step on to the previous port.
 */
#include "console/ui/ProgressoNoPainel.h"

#include "widgets/ProgressPanel.h"

namespace console::ui {

void ProgressoNoPainel::progress(const QString& rotulo, int maximo, int posicao) {
    if (maximo == 0 && rotulo.isEmpty()) {
        painel_.hide();
    } else {
        painel_.show();
        painel_.setLabel(rotulo);
        painel_.setMaximum(maximo);
        painel_.setPosition(posicao);
    }
    // Forwarded in both cases, so the earlier port also sees the closing call with 0 and an empty
    // label.
    anterior().progress(rotulo, maximo, posicao);
}

PainelVisivel::PainelVisivel(widgets::ProgressPanel& painel) : painel_(painel) {
    painel_.show();
    painel_.reset();
    shell::interacao().processEvents();
}

PainelVisivel::~PainelVisivel() {
    painel_.hide();
}

} // namespace console::ui
