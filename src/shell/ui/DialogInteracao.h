#pragma once

#include "shell/Interacao.h"

namespace shell {

// The port for a person at the screen: message boxes, file dialogs, modal windows; while a
// run's progress is shown, pending events run without user input.
class DialogInteracao : public Interacao {
  public:
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    QString chooseSaveFile(const QString& title, const QString& filter,
                           const QString& defaultSuffix) override;
    QString chooseOpenFile(const QString& title, const QString& filter) override;
    void progress(const QString& label, int maximum, int position) override;
    void processEvents() override;
    int showModal(QObject* window) override;

  private:
    bool progressShown_ = false; // a run's progress is shown
};

} // namespace shell
