/*
 * Trims and pads fixed-width field values and translates texts; any kind other than 'N' is padded
 * with blanks, as 'A' is.
 */
#include "export/FormatarCampo.h"

#include "text/TextUtils.h"

#include <QCoreApplication>

namespace exportacao {

QString formatarCampo(const QString& texto, char tipo, int tamanho) {
    const bool numerico = tipo == 'N';
    return shell::AjustaLargura(texto.trimmed(), tamanho, numerico ? u'0' : u' ', numerico);
}

QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

} // namespace exportacao
