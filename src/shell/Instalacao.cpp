#include "shell/Instalacao.h"

#include <QDir>

// The folders below the prefix, as the install rules put them (CMakeLists.txt).
#ifndef KORVA_INSTALL_BINDIR
#define KORVA_INSTALL_BINDIR "bin"
#endif
#ifndef KORVA_INSTALL_PLUGINDIR
#define KORVA_INSTALL_PLUGINDIR "lib/roteirizacao"
#endif
#ifndef KORVA_INSTALL_DATADIR
#define KORVA_INSTALL_DATADIR "share/roteirizacao"
#endif

namespace shell {

namespace {

// The prefix when `pasta` is `relativa` below one.
QString prefixoDe(const QString& pasta, const QString& relativa) {
    const QString limpa = QDir::cleanPath(QDir(pasta).absolutePath());
    const QString sufixo = "/" + relativa;
    if (!limpa.endsWith(sufixo))
        return {};
    const QString prefixo = limpa.left(limpa.size() - sufixo.size());
    return prefixo.isEmpty() ? QString("/") : prefixo;
}

QString pastaDados(const QString& prefixo) {
    return QDir(prefixo).filePath(KORVA_INSTALL_DATADIR);
}

} // namespace

QString prefixoInstalacao(const QString& pasta) {
    for (const char* relativa : {KORVA_INSTALL_BINDIR, KORVA_INSTALL_PLUGINDIR})
        if (const QString prefixo = prefixoDe(pasta, relativa); !prefixo.isEmpty())
            return prefixo;
    return {};
}

QStringList pastasTraducoes(const QString& pasta) {
    QStringList pastas{QDir(pasta).filePath("translations")};
    if (const QString prefixo = prefixoInstalacao(pasta); !prefixo.isEmpty())
        pastas.prepend(QDir(pastaDados(prefixo)).filePath("translations"));
    return pastas;
}

QStringList caminhosPlugin(const QString& pastaPrograma) {
    QStringList caminhos{QDir(pastaPrograma).filePath("libroteirizacao.so")};
    if (const QString prefixo = prefixoInstalacao(pastaPrograma); !prefixo.isEmpty())
        caminhos.prepend(QDir(prefixo).filePath(KORVA_INSTALL_PLUGINDIR "/libroteirizacao.so"));
    return caminhos;
}

QString configuracaoInstalada(const QString& pasta) {
    const QString prefixo = prefixoInstalacao(pasta);
    if (prefixo.isEmpty())
        return {};
    const QString etc = prefixo == "/usr" ? QString("/etc") : QDir(prefixo).filePath("etc");
    return QDir(etc).filePath("roteirizacao/roteirizacao.ini");
}

} // namespace shell
