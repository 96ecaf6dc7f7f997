#include "export/DiretorioRemessa.h"

#include "shell/Interacao.h"
#include "shell/Textos.h"

namespace exportacao {

bool diretorioRemessaConfigurado(const QString& diretorio) {
    if (!diretorio.trimmed().isEmpty())
        return true;
    shell::interacao().error(
        shell::tr("OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo "
                  "Exportação\" nos Parâmetros Venda aba \"Roteirização\". Por favor verifique."));
    shell::interacao().progress({}, 0, 0);
    return false;
}

} // namespace exportacao
