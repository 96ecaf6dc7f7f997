#include "monitoring/CamposJson.h"

#include <QSet>

namespace monitoring {

namespace {

const QString kMascara = "****";

QByteArray paraAscii(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const char32_t c : texto.toUcs4())
        bytes.append(c < 128 ? char(c) : '?');
    return bytes;
}

std::optional<Json> lerJson(const QByteArray& bytes) {
    Json valor = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (valor.is_discarded())
        return std::nullopt;
    return valor;
}

struct Busca {
    bool abortada = false;
};

// The result of searching one object; a match stops the object's search even when empty.
QString buscar(const Json& objeto, const QString& nome, Busca& busca) {
    for (auto it = objeto.begin(); it != objeto.end() && !busca.abortada; ++it) {
        const Json& valor = it.value();
        QString achado;
        if (valor.is_object()) {
            achado = buscar(valor, nome, busca);
        } else if (valor.is_array()) {
            if (valor.empty() || !valor.front().is_object()) {
                busca.abortada = true;
                return {};
            }
            achado = buscar(valor.front(), nome, busca);
        } else if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) ==
                   0) {
            return textoDoValor(valor);
        }
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

bool chaveSecreta(const std::string& chave) {
    static const QSet<QString> chaves{"token", "access_token", "refresh_token", "id_token",
                                      "uuid",  "password",     "senha"};
    return chaves.contains(QString::fromStdString(chave).trimmed().toLower());
}

void coletarSegredos(const Json& valor, QStringList& segredos) {
    if (valor.is_object()) {
        for (auto it = valor.begin(); it != valor.end(); ++it) {
            if (chaveSecreta(it.key()) && it.value().is_string())
                segredos << QString::fromStdString(it.value().get<std::string>());
            else
                coletarSegredos(it.value(), segredos);
        }
    } else if (valor.is_array()) {
        for (const Json& item : valor)
            coletarSegredos(item, segredos);
    }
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
    const std::optional<Json> raiz = lerJson(paraAscii(json));
    if (!raiz || !raiz->is_object())
        return {};
    Busca busca;
    const QString resultado = buscar(*raiz, value, busca);
    return busca.abortada ? QString() : resultado;
}

std::optional<Json> lerObjetoJson(const QString& texto) {
    std::optional<Json> valor = lerJson(texto.toUtf8());
    if (!valor || !valor->is_object())
        return std::nullopt;
    return valor;
}

bool jsonNaoObjeto(const QString& texto) {
    const std::optional<Json> valor = lerJson(texto.toUtf8());
    return valor && !valor->is_object();
}

QString mascararSegredos(const QString& texto, const QStringList& segredos) {
    QStringList todos = segredos;
    if (const std::optional<Json> valor = lerJson(texto.toUtf8()))
        coletarSegredos(*valor, todos);
    QString resultado = texto;
    for (const QString& segredo : todos) {
        if (segredo.size() < 4)
            continue;
        resultado.replace(segredo, kMascara);
        // As it stands inside a JSON string (escaped slashes, quotes...).
        const std::string escapado = Json(segredo.toStdString()).dump();
        const QString semAspas = QString::fromStdString(escapado.substr(1, escapado.size() - 2));
        if (semAspas != segredo)
            resultado.replace(semAspas, kMascara);
        if (segredo.contains('/'))
            resultado.replace(QString(semAspas).replace("/", "\\/"), kMascara);
    }
    return resultado;
}

} // namespace monitoring
