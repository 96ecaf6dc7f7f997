/*
 * Holds the helpers that the fake REST services share: building JSON and faulty answers, and
 * taking requests apart. They keep no state of their own, so callers do any locking.
 */
#include "peers/RestPeer.h"

#include <httplib.h>

namespace peers {

ScriptedAnswer jsonAnswer(int status, const nlohmann::ordered_json& body) {
    return {status, body.dump(), std::chrono::milliseconds(0), "application/json"};
}

ScriptedAnswer respostaProfunda() {
    constexpr int kNiveis = 50000;
    std::string aninhado;
    // Each level takes five characters to open and one to close, plus the single digit in the
    // middle: 50000 * 6 + 1 = 300001 bytes.
    aninhado.reserve(kNiveis * 6 + 1);
    for (int i = 0; i < kNiveis; ++i)
        aninhado += "{\"a\":";
    aninhado += "1" + std::string(kNiveis, '}');
    std::string corpo = "{";
    // The same deep value is repeated under six names, so a client reading any of these members
    // meets it; the text remains well-formed JSON of about 1.8 MB.
    for (const char* membro : {"data", "codigo", "id", "status", "token", "access_token"})
        corpo += "\"" + std::string(membro) + "\":" + aninhado + ",";
    corpo += "\"success\":true}";
    return {200, corpo, std::chrono::milliseconds(0), "application/json"};
}

std::optional<ScriptedAnswer> respostaDeFalha(Falha falha) {
    switch (falha) {
    case Falha::Erro500:
        return ScriptedAnswer{500, "Internal Server Error", std::chrono::milliseconds(0),
                              "text/plain"};
    case Falha::NaoJson:
        return ScriptedAnswer{200, "<html>gateway</html>", std::chrono::milliseconds(0),
                              "text/html"};
    case Falha::Profunda:
        return respostaProfunda();
    case Falha::Enorme:
        return ScriptedAnswer{500, std::string(1 << 20, 'E'), std::chrono::milliseconds(0),
                              "text/plain"};
    // Kinds not handled here give no answer, and the caller must deal with them itself.
    default:
        return std::nullopt;
    }
}

// Changes only the delay, so status and body still report what the operation really did.
ScriptedAnswer respostaPerdida(ScriptedAnswer resposta) {
    resposta.delay = kAtrasoPerdida;
    return resposta;
}

// Splits at the first slash after the leading one: "/a/7/8" gives "a" and "7/8", while "/a" gives
// "a" and an empty rest.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const std::string semBarra = path.empty() || path[0] != '/' ? path : path.substr(1);
    const auto barra = semBarra.find('/');
    if (barra == std::string::npos)
        return {semBarra, {}};
    return {semBarra.substr(0, barra), semBarra.substr(barra + 1)};
}

std::string formValue(const std::string& body, const std::string& name) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    const auto valor = params.find(name);
    // A missing field and an empty one both come back as an empty string.
    return valor == params.end() ? std::string() : valor->second;
}

std::string basicAuthorization(const std::string& user, const std::string& password) {
    // The helper returns a header name and value; only the value is needed for comparison.
    return httplib::make_basic_authentication_header(user, password).second;
}

void alternar(std::set<std::string>& operacoes, const std::string& operacao, bool ligada) {
    if (ligada)
        operacoes.insert(operacao);
    else
        operacoes.erase(operacao);
}

} // namespace peers
