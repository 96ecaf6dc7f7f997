/*
 * Simulates a trip-monitoring service with JSON answers on top of FakeHttpPeer. atender, installed
 * as the rule, splits the path into operation and route, applies a fault set for that operation
 * and otherwise passes the request to aplicar, which answers the login or checks the token before
 * operacao does the work. Status queries are counted per route, which moves a trip from PENDING to
 * DONE. Settings, tokens and counters are guarded by this class's own mutex_, separate from the
 * private one of the base.
 */
#include "peers/FakePathfindMonitor.h"

#include "peers/RestPeer.h"

#include <nlohmann/json.hpp>

namespace peers {

namespace {

using Json = nlohmann::ordered_json;

ScriptedAnswer mensagem(int status, const std::string& text) {
    return jsonAnswer(status, Json{{"message", text}});
}

// Issued tokens keep their shape, so a restarted service still knows them.
const std::string kPrefixoToken = "pf-token-";
const std::string kSufixoToken = "-a8f3c2e1d0";

// Prefix and suffix have 9 and 11 characters, so a token needs at least 21, with one or more
// between them. The size test comes first: it keeps the two from overlapping and the subtraction
// from wrapping below zero.
bool emitidoPorEste(const std::string& token) {
    return token.size() > kPrefixoToken.size() + kSufixoToken.size() &&
           token.rfind(kPrefixoToken, 0) == 0 &&
           token.compare(token.size() - kSufixoToken.size(), kSufixoToken.size(), kSufixoToken) ==
               0;
}

// Parsing without exceptions turns broken text into a discarded value. Only an array of exactly
// one object passes, and the order of the tests keeps corpo[0] off anything else. An empty pois
// array is accepted.
bool confirmacaoValida(const std::string& body) {
    const Json corpo = Json::parse(body, nullptr, false);
    return !corpo.is_discarded() && corpo.is_array() && corpo.size() == 1 && corpo[0].is_object() &&
           corpo[0].contains("idRoute") && corpo[0].contains("pois") && corpo[0]["pois"].is_array();
}

} // namespace

FakePathfindMonitor::FakePathfindMonitor(int port) : FakeHttpPeer(port) {
    setRule([this](const RecordedRequest& request) { return atender(request); });
}

void FakePathfindMonitor::setCredenciais(const std::string& operationCode,
                                         const std::string& userCode, const std::string& uuid) {
    std::lock_guard lock(mutex_);
    operationCode_ = operationCode;
    userCode_ = userCode;
    uuid_ = uuid;
}

// Accepted tokens share the set with issued ones, so autorizado treats both alike.
void FakePathfindMonitor::aceitarToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    tokens_.insert(token);
}

// The number is compared at each query, so a change also reaches routes already queried. With 0
// the first query answers DONE.
void FakePathfindMonitor::setConsultasPendentes(int quantidade) {
    std::lock_guard lock(mutex_);
    consultasPendentes_ = quantidade;
}

// An operation has one fault at a time: a new one replaces the last, and Falha::Nenhuma clears it.
// atraso is used for SemResposta alone.
void FakePathfindMonitor::setFalha(const std::string& operacao, Falha falha,
                                   std::chrono::milliseconds atraso) {
    std::lock_guard lock(mutex_);
    falhas_[operacao] = {falha, atraso};
}

int FakePathfindMonitor::tokensEmitidos() const {
    std::lock_guard lock(mutex_);
    return emitidos_;
}

// atender calls this with mutex_ held, so it must not lock. The delay is only noted in the answer;
// the base waits it out later, after the lock is gone.
ScriptedAnswer FakePathfindMonitor::falhaDe(Falha falha, std::chrono::milliseconds atraso) const {
    if (auto comum = respostaDeFalha(falha))
        return *comum;
    switch (falha) {
    case Falha::SemResposta: {
        ScriptedAnswer lenta = mensagem(200, "tarde demais");
        lenta.delay = atraso;
        return lenta;
    }
    case Falha::ArrayJson:
        return jsonAnswer(200, Json::array({Json{{"status", "DONE"}}}));
    case Falha::SemMembro:
        return jsonAnswer(200, Json{{"mensagem", "sem o membro esperado"}});
    default: // no fault, or one applied by atender
        break;
    }
    return mensagem(200, "ok");
}

ScriptedAnswer FakePathfindMonitor::atender(const RecordedRequest& request) {
    const auto [nome, rota] = splitPath(request.path);
    bool perdida = false;
    {
        std::lock_guard lock(mutex_);
        const auto falha = falhas_.find(nome);
        // A Perdida request is still carried out and only its answer is replaced, so a token
        // issued or a query counted stays so. The other faults answer right here, before the token
        // check, and change no state.
        if (falha != falhas_.end() && falha->second.first == Falha::Perdida)
            perdida = true;
        else if (falha != falhas_.end() && falha->second.first != Falha::Nenhuma)
            return falhaDe(falha->second.first, falha->second.second);
    }
    // Called without the lock, because autenticar, autorizado and operacao take it themselves.
    ScriptedAnswer resposta = aplicar(nome, rota, request);
    return perdida ? respostaPerdida(resposta) : resposta;
}

ScriptedAnswer FakePathfindMonitor::aplicar(const std::string& nome, const std::string& rota,
                                            const RecordedRequest& request) {
    if (nome == "Authenticate")
        return request.method == "POST" ? autenticar(request) : mensagem(405, "method");
    if (!autorizado(request))
        return mensagem(401, "Unauthorized");
    return operacao(nome, rota, request);
}

ScriptedAnswer FakePathfindMonitor::autenticar(const RecordedRequest& request) {
    const Json corpo = Json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex_);
    // is_object goes first since value() throws on other JSON types; broken text fails here as
    // well.
    const bool valido = corpo.is_object() && corpo.value("operationCode", "") == operationCode_ &&
                        corpo.value("userCode", "") == userCode_ &&
                        corpo.value("uuid", "") == uuid_;
    if (!valido)
        return mensagem(401, "invalid credentials");
    const std::string token = kPrefixoToken + std::to_string(++emitidos_) + kSufixoToken;
    tokens_.insert(token);
    return jsonAnswer(200, Json{{"token", token}, {"expiresIn", 7200}});
}

bool FakePathfindMonitor::autorizado(const RecordedRequest& request) const {
    const std::string header = request.header("Authorization");
    const std::string prefixo = "Bearer ";
    if (header.rfind(prefixo, 0) != 0)
        return false;
    const std::string token = header.substr(prefixo.size());
    std::lock_guard lock(mutex_);
    // After a restart the set is empty, and the shape alone lets an earlier token through.
    return tokens_.count(token) > 0 || emitidoPorEste(token);
}

ScriptedAnswer FakePathfindMonitor::operacao(const std::string& nome, const std::string& rota,
                                             const RecordedRequest& request) {
    // Handled before the route test because here the route comes in the body, not in the path.
    if (nome == "confirmarCarregamento")
        return confirmacaoValida(request.body) ? mensagem(200, "Carregamento confirmado")
                                               : mensagem(400, "corpo inválido");
    if (rota.empty())
        return mensagem(404, "rota não informada");
    // consultarliberacaoViagem requests a release, while consultaliberacaoViagem below, one letter
    // shorter, reads its status.
    if (nome == "consultarliberacaoViagem" || nome == "liberarViagem")
        return jsonAnswer(202, Json{{"idRoute", rota}, {"status", "PENDING"}});
    if (nome == "consultaliberacaoViagem") {
        std::lock_guard lock(mutex_);
        // The post-increment gives the number of earlier queries. With consultasPendentes_ at 1,
        // the first query sees 0 < 1 and answers PENDING; the second sees 1 < 1 and answers DONE.
        const int vistas = consultas_[rota]++;
        return jsonAnswer(200, Json{{"idRoute", rota},
                                    {"status", vistas < consultasPendentes_ ? "PENDING" : "DONE"}});
    }
    if (nome == "reverterliberacaoViagem") {
        std::lock_guard lock(mutex_);
        // Without its count the route starts over, as if it had not been queried before.
        consultas_.erase(rota);
        return jsonAnswer(200, Json{{"idRoute", rota}, {"status", "REVERTED"}});
    }
    return mensagem(404, "operação desconhecida");
}

} // namespace peers
