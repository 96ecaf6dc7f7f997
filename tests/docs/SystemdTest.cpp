// The example systemd units of docs/systemd, checked by systemd-analyze verify as instances of
// company 1 with the built program in place of the installed one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SystemdTest, TheExampleUnitsPassSystemdAnalyzeVerify) {
    const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
    if (analyze.isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed (package systemd, scripts/setup)";
    const QDir fontes(QString(KORVA_SOURCE_DIR) + "/docs/systemd");
    QTemporaryDir pasta;
    QStringList unidades;
    for (const QString& nome : fontes.entryList({"*@.service", "*@.timer"}, QDir::Files)) {
        QFile fonte(fontes.filePath(nome));
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
        QString texto = QString::fromUtf8(fonte.readAll());
        texto.replace("/usr/bin/roteirizacao", QString(KORVA_BINARY_DIR) + "/roteirizacao");
        texto.replace("/etc/roteirizacao/jobs.env", fontes.filePath("jobs.env"));
        QFile copia(pasta.filePath(QString(nome).replace("@.", "@1.")));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(texto.toUtf8());
        unidades << copia.fileName();
    }
    ASSERT_EQ(unidades.size(), 6) << "a service and a timer per job";
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(analyze, QStringList{"verify", "--man=no"} + unidades);
    ASSERT_TRUE(verify.waitForFinished(60000));
    const QString saida = QString::fromUtf8(verify.readAll());
    if (verify.exitCode() != 0 && saida.contains("Failed to initialize manager"))
        GTEST_SKIP() << "systemd-analyze cannot run here: " << saida.toStdString();
    EXPECT_EQ(verify.exitCode(), 0) << saida.toStdString();
    // A unit systemd reads with a warning (an unknown key, a bad calendar) passes with status 0.
    EXPECT_EQ(saida.toStdString(), "");
}

} // namespace
