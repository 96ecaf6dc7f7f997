#pragma once

#include <QCoreApplication>
#include <QString>

namespace monitoring {

// A fixed text of the monitoring subsystem in the interface language (Portuguese is the
// source); the variable parts are added after translation.
inline QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

} // namespace monitoring
