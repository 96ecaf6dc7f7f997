#include "support/Roteirizacao.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Runs the program; with a terminal, its stderr is the far end of a pseudo-terminal, read
// while the program runs, and comes back as the run's erro.
SaidaRoteirizacao executar(const QStringList& argumentos, const QByteArray& configuracao,
                           bool terminal) {
    const QString programa = QString(KORVA_BINARY_DIR) + "/roteirizacao";
    EXPECT_TRUE(QFile::exists(programa)) << "build the roteirizacao target first";
    QTemporaryFile arquivo;
    EXPECT_TRUE(arquivo.open());
    arquivo.write(configuracao);
    arquivo.flush();
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ROTEIRIZACAO_CONFIG", arquivo.fileName());
    processo.setProcessEnvironment(ambiente);
    int mestre = -1, escravo = -1;
    if (terminal) {
        EXPECT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
        processo.setChildProcessModifier([escravo] { dup2(escravo, STDERR_FILENO); });
    }
    processo.start(programa, argumentos);
    QByteArray tela;
    if (terminal) {
        close(escravo);
        pollfd leitura{mestre, POLLIN, 0};
        char bloco[4096];
        while (poll(&leitura, 1, 60000) > 0) {
            const ssize_t lidos = read(mestre, bloco, sizeof bloco);
            if (lidos <= 0)
                break; // the program closed the terminal: it has ended
            tela.append(bloco, lidos);
        }
        close(mestre);
    }
    if (!processo.waitForFinished(60000))
        processo.kill();
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            terminal ? QString::fromUtf8(tela)
                     : QString::fromUtf8(processo.readAllStandardError())};
}

} // namespace

SaidaRoteirizacao executarRoteirizacao(const QStringList& argumentos,
                                       const QByteArray& configuracao) {
    return executar(argumentos, configuracao, false);
}

SaidaRoteirizacao executarRoteirizacaoNoTerminal(const QStringList& argumentos,
                                                 const QByteArray& configuracao) {
    return executar(argumentos, configuracao, true);
}

} // namespace testsupport
