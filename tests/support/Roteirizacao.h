#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace testsupport {

// What a run of the built command line gave.
struct SaidaRoteirizacao {
    int codigo = -1;
    QString saida;
    QString erro;
    QStringList linhas() const { return saida.split('\n', Qt::SkipEmptyParts); }
};

// Runs the built `roteirizacao` with the arguments and a settings file of the given content,
// as a person runs it (killed after a minute).
SaidaRoteirizacao
executarRoteirizacao(const QStringList& argumentos,
                     const QByteArray& configuracao = "[Banco]\nSenhaPapel=papel\n");

// The same with stderr on a terminal (a pseudo-terminal whose screen comes back as erro).
SaidaRoteirizacao
executarRoteirizacaoNoTerminal(const QStringList& argumentos,
                               const QByteArray& configuracao = "[Banco]\nSenhaPapel=papel\n");

// A run of the built command line started and left running (two at once are two sessions);
// with a terminal, its stderr is the far end of a pseudo-terminal.
class RoteirizacaoEmCurso {
  public:
    RoteirizacaoEmCurso(const QStringList& argumentos,
                        const QByteArray& configuracao = "[Banco]\nSenhaPapel=papel\n",
                        bool terminal = false);
    // Waits for its end (killed after a minute).
    SaidaRoteirizacao concluir();

  private:
    QTemporaryFile arquivo_;
    QProcess processo_;
    int mestre_ = -1;
};

} // namespace testsupport
