#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Installation settings of the plug-in: the file named by the environment variable
// ROTEIRIZACAO_CONFIG, else the installed one (etc/roteirizacao/roteirizacao.ini below the
// prefix, see shell/Instalacao.h) or the one beside the library ("roteirizacao.ini"), the first
// that exists. Keys are "Group/Name", e.g. "Visilog/Endereco", "Trafegus/CodigoAplicacao"; the
// keys the file may hold are listed in shell/ChavesConfiguracao.cpp, and reading a value checks
// the whole file against them.
class Configuracao {
  public:
    static QString caminho();
    // The files looked for, in order.
    static QStringList caminhosProcurados();
    // The value; a missing file or key is a clear Erro at the moment it is needed.
    static QString valor(const QString& chave);
    static QString valorOuVazio(const QString& chave);
    // Overrides the folder of the default file (the plug-in sets its own folder at load).
    static void setPastaPadrao(const QString& pasta);
    // The folder of the library (translations live below it).
    static QString pastaPadrao();
};

} // namespace shell
