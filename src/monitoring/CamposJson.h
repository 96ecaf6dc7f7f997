#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace monitoring {

using Json = nlohmann::ordered_json;

// The value of the first member named `value` (blanks trimmed, any letter case), searched
// depth-first in member order through nested objects and the first element of arrays; empty
// when absent, when the text is not JSON, or when an array's first element is not an object.
// Characters outside ASCII are read as "?".
QString getCamposJsonString(const QString& json, const QString& value);

// The text as a JSON object; nothing when it is not JSON or not an object.
std::optional<Json> lerObjetoJson(const QString& texto);
// True when the text is valid JSON whose top value is not an object (an array, a number...).
bool jsonNaoObjeto(const QString& texto);
// A JSON value as plain text: a string's content, "true"/"false", a number's text; null is
// empty; objects and arrays are their JSON text.
QString textoDoValor(const Json& valor);

// The text with every secret replaced by "****" (net::maskSecrets): the values of members that
// hold credentials in any form, whether or not the text parses, and each of the given secrets
// wherever and however escaped it appears.
QString mascararSegredos(const QString& texto, const QStringList& segredos = {});

} // namespace monitoring
