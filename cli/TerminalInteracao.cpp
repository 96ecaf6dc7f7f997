#include "TerminalInteracao.h"

namespace cli {

void TerminalInteracao::information(const QString& text) {
    out_ << text << Qt::endl;
}

void TerminalInteracao::warning(const QString& text) {
    err_ << "atenção: " << text << Qt::endl;
}

void TerminalInteracao::error(const QString& text) {
    err_ << "erro: " << text << Qt::endl;
}

bool TerminalInteracao::confirm(const QString& text) {
    err_ << text << (sim_ ? " [Sim]" : " [Não]") << Qt::endl;
    return sim_;
}

QString TerminalInteracao::chooseSaveFile(const QString&, const QString&, const QString&) {
    return arquivo_;
}

QString TerminalInteracao::chooseOpenFile(const QString&, const QString&) {
    return arquivo_;
}

void TerminalInteracao::progress(const QString& label, int maximum, int position) {
    if (maximum > 0 && !label.isEmpty())
        err_ << QString("[%1/%2] %3").arg(position).arg(maximum).arg(label) << Qt::endl;
}

int TerminalInteracao::showModal(QObject*) {
    return 0;
}

} // namespace cli
