/*
 * Puts the application's dialogs on two text streams: information goes to out_, while warnings,
 * errors, questions and progress go to err_, so a script can capture results apart from messages.
 * No call here waits for input. Messages and questions clear linha_ first, so they do not land on
 * a half-drawn progress line.
 */
#include "TerminalInteracao.h"

namespace cli {

TerminalInteracao::TerminalInteracao(QTextStream& out, QTextStream& err, bool sim)
    : out_(out), err_(err), sim_(sim) {
    if (erroNoTerminal())
        linha_.emplace(err_);
}

// A run that fails leaves no half progress line before the error.
TerminalInteracao::~TerminalInteracao() {
    if (linha_)
        linha_->clear();
}

void TerminalInteracao::information(const QString& text) {
    if (linha_)
        linha_->clear();
    out_ << text << Qt::endl;
}

void TerminalInteracao::warning(const QString& text) {
    if (linha_)
        linha_->clear();
    err_ << "atenção: " << text << Qt::endl;
}

void TerminalInteracao::error(const QString& text) {
    if (linha_)
        linha_->clear();
    err_ << "erro: " << text << Qt::endl;
}

bool TerminalInteracao::confirm(const QString& text) {
    if (linha_)
        linha_->clear();
    err_ << text << (sim_ ? " [Sim]" : " [Não]") << Qt::endl;
    return sim_;
}

// Title and filter are ignored: both choosers return the path from setArquivo, or an empty string
// when none was set.
QString TerminalInteracao::chooseSaveFile(const QString&, const QString&, const QString&) {
    return arquivo_;
}

QString TerminalInteracao::chooseOpenFile(const QString&, const QString&) {
    return arquivo_;
}

// With linha_ absent, step 3 of 10 prints "[3/10] label"; a zero maximum or an empty label prints
// nothing.
void TerminalInteracao::progress(const QString& label, int maximum, int position) {
    if (linha_)
        linha_->show(label, maximum, position);
    else if (maximum > 0 && !label.isEmpty())
        err_ << QString("[%1/%2] %3").arg(position).arg(maximum).arg(label) << Qt::endl;
}

int TerminalInteracao::showModal(QObject*) {
    return 0;
}

} // namespace cli
