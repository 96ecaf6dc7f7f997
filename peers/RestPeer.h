#pragma once

#include "peers/FakeHttpPeer.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>

// What the REST simulators share: a JSON answer and the split of a path into its operation
// and the value appended to it.
namespace peers {

// What an operation of the simulated service does instead of its normal answer.
enum class Falha {
    Nenhuma,
    SemResposta, // answers only after a long delay (the client's time-out)
    Erro500,     // status 500 with a text body
    NaoJson,     // status 200 with a body that is not JSON
    ArrayJson,   // status 200 with a JSON array
    SemMembro,   // status 200 with a JSON object lacking the member the client reads
    Profunda,    // status 200 with a JSON object whose members nest 50 000 objects deep
    Perdida,     // the request is applied, its answer comes only after the client's time-out
    Enorme,      // status 500 with a text body of a megabyte (a gateway's dump)
};

ScriptedAnswer jsonAnswer(int status, const nlohmann::ordered_json& body);

// Status 200 with a JSON object whose every member the clients read ("success", "data",
// "codigo", ...) starts an object nested 50 000 levels deep: small, valid, and deeper than any
// answer a client should walk.
ScriptedAnswer respostaProfunda();

// How long an answer the simulator lost (Falha::Perdida) takes to come: past the time-out the
// tests give their clients.
inline constexpr std::chrono::milliseconds kAtrasoPerdida{3000};

// The answer of a request the simulator applied but whose answer it lost: the same, late.
ScriptedAnswer respostaPerdida(ScriptedAnswer resposta);

// The answer of a fault every service gives alike (a 500, a body that is not JSON, a too-deep
// or a huge answer); none for the faults whose answer is the service's own.
std::optional<ScriptedAnswer> respostaDeFalha(Falha falha);

// "/liberarViagem/R-1" -> {"liberarViagem", "R-1"}
std::pair<std::string, std::string> splitPath(const std::string& path);

// A value of a form-encoded body ("a=1&b=2"), decoded; empty when absent.
std::string formValue(const std::string& body, const std::string& name);

// Puts the operation in the set of those a switch applies to (refused, answered without an id,
// ...), or takes it out.
void alternar(std::set<std::string>& operacoes, const std::string& operacao, bool ligada);

// The Authorization header value of HTTP Basic for these credentials.
std::string basicAuthorization(const std::string& user, const std::string& password);

} // namespace peers
