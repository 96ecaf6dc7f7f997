#pragma once

#include <QString>

namespace shell {

// Installation settings of the plug-in: an INI file beside the library ("roteirizacao.ini"),
// or the file named by the environment variable ROTEIRIZACAO_CONFIG. Keys are "Group/Name",
// e.g. "Visilog/Endereco", "Trafegus/CodigoAplicacao".
class Configuracao {
  public:
    static QString caminho();
    // The value; a missing file or key is a clear Erro at the moment it is needed.
    static QString valor(const QString& chave);
    static QString valorOuVazio(const QString& chave);
    // Overrides the folder of the default file (the plug-in sets its own folder at load).
    static void setPastaPadrao(const QString& pasta);
    // The folder of the library (translations live below it).
    static QString pastaPadrao();
};

} // namespace shell
