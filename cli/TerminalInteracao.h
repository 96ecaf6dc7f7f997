#pragma once

#include "ProgressoTerminal.h"
#include "shell/Interacao.h"

#include <QTextStream>
#include <optional>

namespace cli {

// The port for scripts: messages go to the terminal, questions are answered by --sim (Yes)
// or No, files come from options. Progress is one line per step; when stderr is a terminal,
// one line rewritten in place instead.
class TerminalInteracao : public shell::Interacao {
  public:
    TerminalInteracao(QTextStream& out, QTextStream& err, bool sim);
    ~TerminalInteracao() override;
    TerminalInteracao(const TerminalInteracao&) = delete;
    TerminalInteracao& operator=(const TerminalInteracao&) = delete;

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
    std::optional<ProgressoTerminal> linha_; // when stderr is a terminal
};

} // namespace cli
