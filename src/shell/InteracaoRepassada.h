#pragma once

#include "shell/Interacao.h"

namespace shell {

// A port laid over the one installed before it, for as long as it lives: everything goes on to
// that port unless a subclass takes it, and that port is installed again at the end.
class InteracaoRepassada : public Interacao {
  public:
    InteracaoRepassada();
    ~InteracaoRepassada() override;
    InteracaoRepassada(const InteracaoRepassada&) = delete;
    InteracaoRepassada& operator=(const InteracaoRepassada&) = delete;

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
    void progress(const QString& r, int m, int p) override { anterior_.progress(r, m, p); }
    void processEvents() override { anterior_.processEvents(); }
    int showModal(QObject* janela) override { return anterior_.showModal(janela); }

  protected:
    Interacao& anterior() const { return anterior_; }

  private:
    Interacao& anterior_;
};

} // namespace shell
