/*
 * Guards the JSON parser: a scan of the raw bytes counts open brackets first, and only text within
 * the nesting limit is parsed.
 */
#include "text/JsonLimitado.h"

namespace shell {

bool aninhamentoJsonExcede(const QByteArray& texto, int limite) {
    int profundidade = 0;
    bool emTexto = false;
    bool escape = false;
    for (const char c : texto) {
        if (emTexto) {
            // The character after a backslash is skipped, so that an escaped quote does not end
            // the string.
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                emTexto = false;
        } else if (c == '"') {
            emTexto = true;
        } else if (c == '{' || c == '[') {
            if (++profundidade > limite)
                return true;
        } else if (c == '}' || c == ']') {
            --profundidade;
        }
    }
    return false;
}

std::optional<nlohmann::ordered_json> lerJsonLimitado(const QByteArray& texto) {
    if (aninhamentoJsonExcede(texto))
        return std::nullopt;
    // With exceptions switched off, bad JSON comes back as a discarded value.
    nlohmann::ordered_json valor =
        nlohmann::ordered_json::parse(texto.constBegin(), texto.constEnd(), nullptr, false);
    if (valor.is_discarded())
        return std::nullopt;
    return valor;
}

} // namespace shell
