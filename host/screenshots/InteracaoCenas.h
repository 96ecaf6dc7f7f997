#pragma once

#include "shell/Interacao.h"

#include <functional>

class QWidget;

namespace screenshots {

// The person of the pictures: messages go to the terminal, questions are answered Yes, the
// file to open is the scene's, and a window shown modally is shown, laid out, handed to the
// scene (which takes its picture) and closed, without waiting for anyone.
class InteracaoCenas : public shell::Interacao {
  public:
    QString arquivo;                           // what the file chooser answers
    std::function<void(QWidget&)> janelaModal; // the scene's look at a modal window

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
};

} // namespace screenshots
