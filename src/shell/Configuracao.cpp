#include "shell/Configuracao.h"

#include "shell/ChavesConfiguracao.h"
#include "shell/Erro.h"
#include "shell/Instalacao.h"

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

QStringList Configuracao::caminhosProcurados() {
    const QString fromEnv = qEnvironmentVariable("ROTEIRIZACAO_CONFIG");
    if (!fromEnv.isEmpty())
        return {fromEnv};
    QStringList caminhos{QDir(Configuracao::pastaPadrao()).filePath("roteirizacao.ini")};
    if (const QString instalada = configuracaoInstalada(pastaPadrao()); !instalada.isEmpty())
        caminhos.prepend(instalada);
    return caminhos;
}

QString Configuracao::caminho() {
    const QStringList caminhos = caminhosProcurados();
    for (const QString& c : caminhos)
        if (QFileInfo::exists(c))
            return c;
    return caminhos.first();
}

QString Configuracao::valorOuVazio(const QString& chave) {
    const QString path = caminho();
    if (!QFileInfo::exists(path))
        return {};
    validarArquivoConfiguracao(path);
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(chave).toString();
}

QString Configuracao::valor(const QString& chave) {
    const QString path = caminho();
    if (!QFileInfo::exists(path))
        throw Erro(QCoreApplication::translate(
                       "korva", "Configuração \"%1\" ausente: arquivo de configuração não "
                                "encontrado: %2")
                       .arg(chave, caminhosProcurados().join(", ")));
    const QString value = valorOuVazio(chave);
    if (value.isEmpty())
        throw Erro(
            QCoreApplication::translate("korva", "Configuração \"%1\" ausente no arquivo %2.")
                .arg(chave, path));
    return value;
}

} // namespace shell
