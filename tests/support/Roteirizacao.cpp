#include "support/Roteirizacao.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

RoteirizacaoEmCurso::RoteirizacaoEmCurso(const QStringList& argumentos,
                                         const QByteArray& configuracao) {
    const QString programa = QString(KORVA_BINARY_DIR) + "/roteirizacao";
    EXPECT_TRUE(QFile::exists(programa)) << "build the roteirizacao target first";
    EXPECT_TRUE(arquivo_.open());
    arquivo_.write(configuracao);
    arquivo_.flush();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ROTEIRIZACAO_CONFIG", arquivo_.fileName());
    processo_.setProcessEnvironment(ambiente);
    processo_.start(programa, argumentos);
}

SaidaRoteirizacao RoteirizacaoEmCurso::concluir() {
    if (!processo_.waitForFinished(60000))
        processo_.kill();
    return {processo_.exitCode(), QString::fromUtf8(processo_.readAllStandardOutput()),
            QString::fromUtf8(processo_.readAllStandardError())};
}

SaidaRoteirizacao executarRoteirizacao(const QStringList& argumentos,
                                       const QByteArray& configuracao) {
    return RoteirizacaoEmCurso(argumentos, configuracao).concluir();
}

} // namespace testsupport
