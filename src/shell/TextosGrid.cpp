/*
 * Keeps one process-wide table of grid wordings, which definirTextosGrid replaces as a whole and
 * textoGrid reads on each call.
 */
#include "shell/TextosGrid.h"

#include <QCoreApplication>

namespace shell {

namespace {
QMap<QString, QString>& textosAtivos() {
    static QMap<QString, QString> textos;
    return textos;
}
} // namespace

void definirTextosGrid(const QMap<QString, QString>& textos) {
    textosAtivos() = textos;
}

QString textoGrid(const QString& original) {
    const auto it = textosAtivos().constFind(original);
    // An empty entry counts as missing and falls through to the interface translation.
    if (it != textosAtivos().constEnd() && !it.value().isEmpty())
        return it.value();
    return QCoreApplication::translate("korva", original.toUtf8().constData());
}

} // namespace shell
