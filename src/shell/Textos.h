#pragma once

#include <QCoreApplication>
#include <QString>

namespace shell {

// A fixed text in the interface language (Portuguese is the source, context "korva"); the
// variable parts are added after translation.
inline QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

// The same for a text held at run time (a caption, a stored situation); empty stays empty.
inline QString traduzir(const QString& texto) {
    return texto.isEmpty() ? texto : tr(texto.toUtf8().constData());
}

} // namespace shell
