#pragma once

#include <QCoreApplication>
#include <QString>

namespace shell {

// A fixed text in the interface language (Portuguese is the source, context "korva"); the
// variable parts are added after translation.
inline QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

} // namespace shell
