#pragma once

#include "shell/Interacao.h"

namespace widgets {
class ProgressPanel;
}

namespace console::ui {

// While a run goes, its progress drives the console's panel; everything else goes to the
// port that was installed before. Maximum 0 with an empty label hides the panel.
class ProgressoNoPainel : public shell::Interacao {
  public:
    explicit ProgressoNoPainel(widgets::ProgressPanel& painel);
    ~ProgressoNoPainel() override;
    ProgressoNoPainel(const ProgressoNoPainel&) = delete;
    ProgressoNoPainel& operator=(const ProgressoNoPainel&) = delete;

    void information(const QString& t) override { anterior_.information(t); }
    void warning(const QString& t) override { anterior_.warning(t); }
    void error(const QString& t) override { anterior_.error(t); }
    bool confirm(const QString& t) override { return anterior_.confirm(t); }
    QString chooseSaveFile(const QString& t, const QString& f, const QString& s) override {
        return anterior_.chooseSaveFile(t, f, s);
    }
    QString chooseOpenFile(const QString& t, const QString& f) override {
        return anterior_.chooseOpenFile(t, f);
    }
    void progress(const QString& rotulo, int maximo, int posicao) override;
    void processEvents() override { anterior_.processEvents(); }
    int showModal(QObject* janela) override { return anterior_.showModal(janela); }

  private:
    widgets::ProgressPanel& painel_;
    shell::Interacao& anterior_;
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
