#pragma once

#include "peers/FakeHttpPeer.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

// What the REST simulators share: a JSON answer and the split of a path into its operation
// and the value appended to it.
namespace peers {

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
