#pragma once

#include <QString>

namespace exportacao {

// Whether the export directory (CAMINHO_GRAVACAO_ARQUIVO_EXP as read) is configured; when it is
// blank, tells the person where to configure it and hides the progress first.
bool diretorioRemessaConfigurado(const QString& diretorio);

} // namespace exportacao
