#pragma once

#include "shell/InteracaoRepassada.h"

namespace widgets {
class ProgressPanel;
}

namespace console::ui {

// While a run goes, its progress drives the console's panel; everything else goes to the
// port that was installed before. Maximum 0 with an empty label hides the panel.
class ProgressoNoPainel : public shell::InteracaoRepassada {
  public:
    explicit ProgressoNoPainel(widgets::ProgressPanel& painel) : painel_(painel) {}

    void progress(const QString& rotulo, int maximo, int posicao) override;

  private:
    widgets::ProgressPanel& painel_;
};

// The panel is shown (bar at 0, empty label) for a run and hidden when it ends, also on a
// failure.
class PainelVisivel {
  public:
    explicit PainelVisivel(widgets::ProgressPanel& painel);
    ~PainelVisivel();
    PainelVisivel(const PainelVisivel&) = delete;
    PainelVisivel& operator=(const PainelVisivel&) = delete;

  private:
    widgets::ProgressPanel& painel_;
};

} // namespace console::ui
