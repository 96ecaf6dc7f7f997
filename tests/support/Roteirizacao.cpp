#include "support/Roteirizacao.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace testsupport {

SaidaRoteirizacao executarRoteirizacao(const QStringList& argumentos,
                                       const QByteArray& configuracao) {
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
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000))
        processo.kill();
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

} // namespace testsupport
