/*
 * Finds the INI file and reads single settings from it. caminho picks the file, valorOuVazio
 * answers with an empty text when something is absent, and valor turns that into an error.
 */
#include "shell/Configuracao.h"

#include "shell/Erro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace shell {

namespace {
QString& pastaConfigurada() {
    // A function-local static is created on first use, so the folder can be set while a library is
    // still loading.
    static QString pasta;
    return pasta;
}
} // namespace

void Configuracao::setPastaPadrao(const QString& pasta) {
    pastaConfigurada() = pasta;
}

QString Configuracao::pastaPadrao() {
    return pastaConfigurada().isEmpty() ? QCoreApplication::applicationDirPath()
                                        : pastaConfigurada();
}

QString Configuracao::caminho() {
    // The variable replaces the whole path, not only the folder, and the file's existence is left
    // to the readers.
    const QString fromEnv = qEnvironmentVariable("ROTEIRIZACAO_CONFIG");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(Configuracao::pastaPadrao()).filePath("roteirizacao.ini");
}

QString Configuracao::valorOuVazio(const QString& chave) {
    const QString path = caminho();
    if (!QFileInfo::exists(path))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(chave).toString();
}

QString Configuracao::valor(const QString& chave) {
    const QString path = caminho();
    // Tested here as well so that a missing file and a missing key get different messages.
    if (!QFileInfo::exists(path))
        throw Erro(QCoreApplication::translate(
                       "korva", "Configuração \"%1\" ausente: arquivo de configuração não "
                                "encontrado: %2")
                       .arg(chave, path));
    const QString value = valorOuVazio(chave);
    // A key that is present with an empty value fails just like an absent one.
    if (value.isEmpty())
        throw Erro(
            QCoreApplication::translate("korva", "Configuração \"%1\" ausente no arquivo %2.")
                .arg(chave, path));
    return value;
}

} // namespace shell
