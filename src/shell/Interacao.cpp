/*
 * Holds the process-wide pointer to the installed port, which starts at a silent one and falls
 * back to it, so callers can use the reference without a null check.
 */
#include "shell/Interacao.h"

namespace shell {

namespace {

class SilentInteracao : public Interacao {
  public:
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    void progress(const QString&, int, int) override {}
    void processEvents() override {}
    // 0 is also QDialog::Rejected, so a window that was never shown reads as cancelled.
    int showModal(QObject*) override { return 0; }
};

SilentInteracao& silent() {
    static SilentInteracao port;
    return port;
}

Interacao*& current() {
    static Interacao* port = &silent();
    return port;
}

} // namespace

Interacao& interacao() {
    return *current();
}

void setInteracao(Interacao* port) {
    // The port isn't owned: its owner must install another one, or null, before destroying it.
    current() = port ? port : &silent();
}

bool interacaoInstalada() {
    return current() != &silent();
}

} // namespace shell
