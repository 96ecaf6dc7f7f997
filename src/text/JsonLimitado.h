#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>

namespace shell {

// How deep an answer from outside may nest its arrays and objects. The services' answers nest a
// handful of levels; anything past this is a malformed answer, refused before it is parsed, so
// that nothing that walks a value (searching, writing it out) recurses without a bound.
constexpr int kProfundidadeJsonMaxima = 64;

// True when the text nests arrays and objects deeper than `limite` (brackets inside strings are
// text). The text need not be valid JSON.
bool aninhamentoJsonExcede(const QByteArray& texto, int limite = kProfundidadeJsonMaxima);

// The text as JSON; nothing when it is not JSON or nests deeper than the limit.
std::optional<nlohmann::ordered_json> lerJsonLimitado(const QByteArray& texto);

} // namespace shell
