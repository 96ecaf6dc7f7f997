/*
 * Answers the plug-in's dialogs without waiting for input, so a scene runs unattended. Messages
 * are printed, confirmations accepted, the save chooser returns no file and progress is ignored.
 */
#include "InteracaoCenas.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace screenshots {

void InteracaoCenas::information(const QString& text) {
    std::printf("  informação: %s\n", qPrintable(text));
}

void InteracaoCenas::warning(const QString& text) {
    std::printf("  atenção: %s\n", qPrintable(text));
}

void InteracaoCenas::error(const QString& text) {
    std::printf("  erro mostrado: %s\n", qPrintable(text));
}

bool InteracaoCenas::confirm(const QString&) {
    return true;
}

QString InteracaoCenas::chooseSaveFile(const QString&, const QString&, const QString&) {
    return {};
}

QString InteracaoCenas::chooseOpenFile(const QString&, const QString&) {
    return arquivo;
}

void InteracaoCenas::progress(const QString&, int, int) {}

void InteracaoCenas::processEvents() {
    QApplication::processEvents();
}

// Runs janelaModal, when set, while the window is still visible, then closes it. The result is 0
// in every case, also for an object that is not a widget.
int InteracaoCenas::showModal(QObject* window) {
    auto* janela = qobject_cast<QWidget*>(window);
    if (!janela)
        return 0;
    janela->show();
    QApplication::processEvents();
    if (janelaModal)
        janelaModal(*janela);
    janela->close();
    return 0;
}

} // namespace screenshots
