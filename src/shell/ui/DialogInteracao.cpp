#include "shell/ui/DialogInteracao.h"

#include "shell/Textos.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace shell {

namespace {
QWidget* activeWindow() {
    return QApplication::activeWindow();
}
} // namespace

void DialogInteracao::information(const QString& text) {
    QMessageBox::information(activeWindow(), traduzir("Informação"), traduzir(text));
}

void DialogInteracao::warning(const QString& text) {
    QMessageBox::warning(activeWindow(), traduzir("Atenção"), traduzir(text));
}

void DialogInteracao::error(const QString& text) {
    QMessageBox::critical(activeWindow(), traduzir("Erro"), traduzir(text));
}

bool DialogInteracao::confirm(const QString& text) {
    return QMessageBox::question(activeWindow(), traduzir("Confirmação"), traduzir(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString DialogInteracao::chooseSaveFile(const QString& title, const QString& filter,
                                        const QString& defaultSuffix) {
    QFileDialog dialog(activeWindow(), traduzir(title), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString DialogInteracao::chooseOpenFile(const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(activeWindow(), traduzir(title), QString(), filter);
}

// While a run shows its progress, pending events run without the person's input: a click or a
// key waits for the run's end (it is queued, not lost) instead of starting another action in the
// middle of it. Nothing takes input during a run (no run has a cancel button).
void DialogInteracao::progress(const QString& label, int maximum, int) {
    progressShown_ = maximum > 0 || !label.isEmpty();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DialogInteracao::processEvents() {
    QCoreApplication::processEvents(progressShown_ ? QEventLoop::ExcludeUserInputEvents
                                                   : QEventLoop::AllEvents);
}

int DialogInteracao::showModal(QObject* window) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog)
        return dialog->exec();
    if (auto* widget = qobject_cast<QWidget*>(window)) {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
        while (widget->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return 0;
}

} // namespace shell
