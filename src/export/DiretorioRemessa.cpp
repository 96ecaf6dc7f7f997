/*
 * Guards where a remittance is written: a blank directory stops the run with a message, and a
 * taken file name gets a numeric suffix.
 */
#include "export/DiretorioRemessa.h"

#include "shell/Interacao.h"
#include "shell/Textos.h"

#include <QFileInfo>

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

QString nomeLivre(const QString& prefixo, const QString& extensao) {
    QString nome = prefixo + extensao;
    // With A.txt and A_1.txt present, k reaches 2 and A_2.txt is returned; no file is created
    // here.
    for (int k = 1; QFileInfo::exists(nome); ++k)
        nome = prefixo + "_" + QString::number(k) + extensao;
    return nome;
}

} // namespace exportacao
