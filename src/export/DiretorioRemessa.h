#pragma once

#include <QString>

namespace exportacao {

// Whether the export directory (CAMINHO_GRAVACAO_ARQUIVO_EXP as read) is configured; when it is
// blank, tells the person where to configure it and hides the progress first.
bool diretorioRemessaConfigurado(const QString& diretorio);

// The first of "PREFIXO.EXT", "PREFIXO_1.EXT", "PREFIXO_2.EXT", ... that no file has: a file of
// another run is never replaced.
QString nomeLivre(const QString& prefixo, const QString& extensao);

} // namespace exportacao
