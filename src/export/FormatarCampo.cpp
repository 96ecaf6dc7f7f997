#include "export/FormatarCampo.h"

#include <QCoreApplication>

namespace exportacao {

QString formatarCampo(const QString& texto, char tipo, int tamanho) {
    const QString valor = texto.trimmed();
    if (valor.size() >= tamanho)
        return valor.left(tamanho);
    const QString enchimento(tamanho - valor.size(), tipo == 'N' ? u'0' : u' ');
    return tipo == 'N' ? enchimento + valor : valor + enchimento;
}

QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

} // namespace exportacao
