/*
 * Turns collected rows into compact JSON text and converts single values for them, with null
 * variants and empty strings both becoming JSON null.
 */
#include "registration/LinhasJson.h"

#include <QJsonDocument>

namespace registration {

QString LinhasJson::text() const {
    return QString::fromUtf8(QJsonDocument(linhas_).toJson(QJsonDocument::Compact));
}

QJsonValue LinhasJson::numero(const QVariant& valor) {
    if (valor.isNull())
        return QJsonValue::Null;
    return QJsonValue(valor.toLongLong());
}

QJsonValue LinhasJson::textoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
}

} // namespace registration
