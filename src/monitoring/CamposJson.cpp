/*
 * Reads JSON text for the code that talks to the services. Parsing goes through
 * shell::lerJsonLimitado, and text it cannot read gives an empty result. The search by name is
 * recursive and shares one Busca among its levels, so an abort deep inside ends the search at
 * every level above.
 */
#include "monitoring/CamposJson.h"

#include "net/Secrets.h"
#include "text/JsonLimitado.h"

namespace monitoring {

namespace {

QByteArray paraAscii(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const char32_t c : texto.toUcs4())
        bytes.append(c < 128 ? char(c) : '?');
    return bytes;
}

struct Busca {
    bool abortada = false;
};

// The result of searching one object; a match stops the object's search even when empty.
QString buscar(const Json& objeto, const QString& nome, Busca& busca) {
    // Members that hold objects or arrays are entered without comparing their own names: looking
    // for "dados" in {"dados":{"id":1}} finds nothing.
    for (auto it = objeto.begin(); it != objeto.end() && !busca.abortada; ++it) {
        const Json& valor = it.value();
        QString achado;
        if (valor.is_object()) {
            achado = buscar(valor, nome, busca);
        } else if (valor.is_array()) {
            if (valor.empty() || !valor.front().is_object()) {
                // Ends the whole search, even if the name comes later: "id" in {"a":[],"id":7}
                // gives empty.
                busca.abortada = true;
                return {};
            }
            achado = buscar(valor.front(), nome, busca);
        } else if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) ==
                   0) {
            // An empty match ends this object alone. The level above sees an empty result and goes
            // on, so "id" in {"a":{"id":""},"id":"5"} gives "5".
            return textoDoValor(valor);
        }
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

} // namespace

QString textoDoValor(const Json& valor) {
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    if (valor.is_null())
        return {};
    return QString::fromStdString(valor.dump());
}

QString getCamposJsonString(const QString& json, const QString& value) {
    const std::optional<Json> raiz = shell::lerJsonLimitado(paraAscii(json));
    if (!raiz || !raiz->is_object())
        return {};
    Busca busca;
    const QString resultado = buscar(*raiz, value, busca);
    return busca.abortada ? QString() : resultado;
}

std::optional<Json> lerObjetoJson(const QString& texto) {
    std::optional<Json> valor = shell::lerJsonLimitado(texto.toUtf8());
    if (!valor || !valor->is_object())
        return std::nullopt;
    return valor;
}

bool jsonNaoObjeto(const QString& texto) {
    const std::optional<Json> valor = shell::lerJsonLimitado(texto.toUtf8());
    return valor && !valor->is_object();
}

QString mascararSegredos(const QString& texto, const QStringList& segredos) {
    return net::maskSecrets(texto, segredos);
}

} // namespace monitoring
