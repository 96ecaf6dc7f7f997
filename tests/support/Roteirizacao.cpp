/*
 * Starts the built program with a temporary settings file named in its environment, and later
 * collects its exit code, output and errors. The constructor only starts it and concluir waits, so
 * a test can have several runs at once. The settings file belongs to the run object, which must
 * therefore live until the program has ended.
 */
#include "support/Roteirizacao.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace testsupport {

RoteirizacaoEmCurso::RoteirizacaoEmCurso(const QStringList& argumentos,
                                         const QByteArray& configuracao, bool terminal) {
    const QString programa = QString(KORVA_BINARY_DIR) + "/roteirizacao";
    EXPECT_TRUE(QFile::exists(programa)) << "build the roteirizacao target first";
    EXPECT_TRUE(arquivo_.open());
    arquivo_.write(configuracao);
    // Puts the content on disk before the program opens the file by name.
    arquivo_.flush();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ROTEIRIZACAO_CONFIG", arquivo_.fileName());
    processo_.setProcessEnvironment(ambiente);
    int escravo = -1;
    if (terminal) {
        EXPECT_EQ(openpty(&mestre_, &escravo, nullptr, nullptr, nullptr), 0);
        // Runs in the child before the program starts, so only the child's stderr becomes the
        // terminal.
        processo_.setChildProcessModifier([escravo] { dup2(escravo, STDERR_FILENO); });
    }
    processo_.start(programa, argumentos);
    // The child has its own copy by now. If this one stayed open, the reads in concluir would not
    // see the terminal close when the program ends.
    if (terminal)
        close(escravo);
}

// The terminal's screen is read while the program runs (a full terminal would stop it).
SaidaRoteirizacao RoteirizacaoEmCurso::concluir() {
    QByteArray tela;
    if (mestre_ >= 0) {
        pollfd leitura{mestre_, POLLIN, 0};
        char bloco[4096];
        while (poll(&leitura, 1, 60000) > 0) {
            const ssize_t lidos = read(mestre_, bloco, sizeof bloco);
            if (lidos <= 0)
                break; // the program closed the terminal: it has ended
            tela.append(bloco, lidos);
        }
        close(mestre_);
    }
    if (!processo_.waitForFinished(60000))
        processo_.kill();
    // mestre_ keeps its number after the close and still tells which source holds the errors.
    return {processo_.exitCode(), QString::fromUtf8(processo_.readAllStandardOutput()),
            mestre_ >= 0 ? QString::fromUtf8(tela)
                         : QString::fromUtf8(processo_.readAllStandardError())};
}

SaidaRoteirizacao executarRoteirizacao(const QStringList& argumentos,
                                       const QByteArray& configuracao) {
    return RoteirizacaoEmCurso(argumentos, configuracao).concluir();
}

SaidaRoteirizacao executarRoteirizacaoNoTerminal(const QStringList& argumentos,
                                                 const QByteArray& configuracao) {
    return RoteirizacaoEmCurso(argumentos, configuracao, true).concluir();
}

} // namespace testsupport
