#pragma once

#include "shell/Interacao.h"

#include <QTextStream>

namespace cli {

// The port for scripts: messages go to the terminal, questions are answered by --sim (Yes)
// or No, files come from options, progress is one line per step.
class TerminalInteracao : public shell::Interacao {
  public:
    TerminalInteracao(QTextStream& out, QTextStream& err, bool sim)
        : out_(out), err_(err), sim_(sim) {}

    void setArquivo(const QString& path) { arquivo_ = path; }

    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    QString chooseSaveFile(const QString& title, const QString& filter,
                           const QString& defaultSuffix) override;
    QString chooseOpenFile(const QString& title, const QString& filter) override;
    void progress(const QString& label, int maximum, int position) override;
    void processEvents() override {}
    int showModal(QObject* window) override;

  private:
    QTextStream& out_;
    QTextStream& err_;
    bool sim_;
    QString arquivo_;
};

} // namespace cli
