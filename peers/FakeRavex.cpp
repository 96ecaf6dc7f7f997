/*
 * Simulates a REST service for orders, trips and deliveries that remembers in memory what it needs
 * for later queries. atender, installed as the FakeHttpPeer rule, looks for a fault on the
 * operation and otherwise calls aplicar, which deals with login, token and refusals before it
 * chooses a handler. criar gives out ids and notes trips and deliveries; localizar and
 * cancelarViagem work on those, while rotas and itensRota read a route list set from outside.
 * mutex_ guards this state, and the dispatching methods release it before they call a handler that
 * locks it again.
 */
#include "peers/FakeRavex.h"

#include "peers/RestPeer.h"

#include <nlohmann/json.hpp>

namespace peers {

namespace {

using Json = nlohmann::ordered_json;

// A refusal can come with HTTP status 200, so a client has to look at success and not only at the
// status.
ScriptedAnswer envelope(int status, bool sucesso, const Json& dados, const std::string& texto) {
    return jsonAnswer(status, Json{{"success", sucesso}, {"data", dados}, {"message", texto}});
}

ScriptedAnswer naoEncontrado(const std::string& texto) {
    return envelope(404, false, nullptr, texto);
}

// Issued tokens keep their shape, so a restarted service still takes them.
const std::string kPrefixoToken = "rvx-token-";

// Operations that create a record: aplicar sends them to criar, on POST only. A creation not
// listed here ends as an unknown operation.
const std::set<std::string> kCriacoes{
    "enviarGrupoReferencia", "enviarPontoReferencia",  "enviarProdutos",
    "enviarPedido",          "enviarItensPedido",      "enviarTipoVeiculo",
    "enviarVeiculo",         "enviarViagemFaturada",   "enviarEntregas",
    "enviarNotasFiscais",    "enviarItensNotasFiscais"};

// 12/34 gives 12. Without a slash find returns npos and the whole text comes back.
std::string primeiro(const std::string& resto) {
    return resto.substr(0, resto.find('/'));
}

} // namespace

FakeRavex::FakeRavex(int port) : FakeHttpPeer(port) {
    setRule([this](const RecordedRequest& request) { return atender(request); });
}

void FakeRavex::setCredenciais(const std::string& usuario, const std::string& senha) {
    std::lock_guard lock(mutex_);
    usuario_ = usuario;
    senha_ = senha;
}

// aplicar looks the operation up after the token check and before any handler, so a refused
// request stores nothing. Its answer has status 200 with success false.
void FakeRavex::recusar(const std::string& operacao, bool recusa) {
    std::lock_guard lock(mutex_);
    alternar(recusas_, operacao, recusa);
}

// For an operation marked here criar still stores the record and its id, but answers success with
// null data.
void FakeRavex::semId(const std::string& operacao, bool sem) {
    std::lock_guard lock(mutex_);
    alternar(semId_, operacao, sem);
}

void FakeRavex::setFalha(const std::string& operacao, Falha falha) {
    std::lock_guard lock(mutex_);
    falhas_[operacao] = falha;
}

// A document given again takes the new id. criar adds no carriers, so creating other records does
// not affect this list.
void FakeRavex::conhecerTransportadora(const std::string& documento, long id) {
    std::lock_guard lock(mutex_);
    transportadoras_[documento] = id;
}

// The text is kept as it is and parsed at each query, so broken JSON raises no error here: rotas
// then gives an empty list and itensRota a 404.
void FakeRavex::setRotas(const std::string& rotas) {
    std::lock_guard lock(mutex_);
    rotas_ = rotas;
}

// Returns a copy in order of creation, empty when the operation has created nothing. Ids that
// semId kept out of the answer are in it too.
std::vector<std::string> FakeRavex::idsDe(const std::string& operacao) const {
    std::lock_guard lock(mutex_);
    const auto ids = ids_.find(operacao);
    return ids == ids_.end() ? std::vector<std::string>{} : ids->second;
}

// The shape of the token decides, so no lock and no list of issued tokens is needed. At least one
// character must follow the prefix.
bool FakeRavex::autorizado(const RecordedRequest& request) const {
    const std::string header = request.header("Authorization");
    const std::string prefixo = "Bearer " + kPrefixoToken;
    return header.rfind(prefixo, 0) == 0 && header.size() > prefixo.size();
}

ScriptedAnswer FakeRavex::atender(const RecordedRequest& request) {
    const auto [nome, resto] = splitPath(request.path);
    bool perdida = false;
    {
        std::lock_guard lock(mutex_);
        const auto falha = falhas_.find(nome);
        // A lost answer does not undo the request: it runs in full below, so a trip created this
        // way can be found later although the client did not get its id.
        if (falha != falhas_.end() && falha->second == Falha::Perdida) {
            perdida = true;
        } else if (falha != falhas_.end() && falha->second != Falha::Nenhuma) {
            if (auto comum = respostaDeFalha(falha->second))
                return *comum;
            if (falha->second == Falha::ArrayJson)
                return jsonAnswer(200, Json::array({Json{{"success", true}}}));
            // The 3 seconds are only noted in the answer. The base waits them out after this
            // method has returned, so mutex_ is not held meanwhile.
            if (falha->second == Falha::SemResposta)
                return {200, "{}", std::chrono::milliseconds(3000), "application/json"};
            // Any other fault gets a success without the data member.
            return jsonAnswer(200, Json{{"success", true}});
        }
    }
    // The lock must be gone by here, since aplicar and the handlers take it themselves.
    ScriptedAnswer resposta = aplicar(request, nome, resto);
    return perdida ? respostaPerdida(resposta) : resposta;
}

ScriptedAnswer FakeRavex::aplicar(const RecordedRequest& request, const std::string& nome,
                                  const std::string& resto) {
    if (nome == "Authenticate")
        return request.method == "POST" ? autenticar(request)
                                        : envelope(405, false, nullptr, "method");
    if (!autorizado(request))
        return envelope(401, false, nullptr, "Unauthorized");
    {
        std::lock_guard lock(mutex_);
        if (recusas_.count(nome))
            return envelope(200, false, nullptr, "Registro recusado pelo simulador");
    }
    if (request.method == "POST" && kCriacoes.count(nome))
        return criar(nome, resto, request.body);
    // The prefix alone decides here; localizar turns down the names it does not know.
    if (request.method == "GET" && nome.rfind("localizar", 0) == 0)
        return localizar(nome, resto);
    if (request.method == "GET" && nome == "obterRotas")
        return rotas(request);
    if (request.method == "GET" && nome == "obterItensRota")
        return itensRota(resto);
    if (request.method == "PUT" && nome == "cancelarViagemFaturada")
        return cancelarViagem(resto);
    // These two echo the id from the path and change no stored record.
    if (request.method == "PUT" && (nome == "cancelarRota" || nome == "cancelarPedido"))
        return resto.empty() ? naoEncontrado("rota não informada")
                             : envelope(200, true, resto, "Cancelado");
    return naoEncontrado("operação desconhecida");
}

ScriptedAnswer FakeRavex::autenticar(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    // The login arrives as a form body, not as JSON, and its answers do not use the envelope of
    // the other operations.
    const bool valido = formValue(request.body, "username") == usuario_ &&
                        formValue(request.body, "password") == senha_ &&
                        formValue(request.body, "grant_type") == "password";
    if (!valido)
        return jsonAnswer(401, Json{{"error", "invalid_grant"}});
    return jsonAnswer(200, Json{{"access_token", kPrefixoToken + std::to_string(++tokens_)},
                                {"token_type", "bearer"},
                                {"expires_in", 7200}});
}

ScriptedAnswer FakeRavex::criar(const std::string& operacao, const std::string& resto,
                                const std::string& body) {
    const Json corpo = Json::parse(body, nullptr, false);
    // Broken JSON parses to a discarded value, which is no object, so it is refused together with
    // arrays and an empty {}.
    if (!corpo.is_object() || corpo.empty())
        return envelope(400, false, nullptr, "corpo inválido");
    const bool precisaEndereco = operacao == "enviarItensPedido" || operacao == "enviarEntregas" ||
                                 operacao == "enviarNotasFiscais" ||
                                 operacao == "enviarItensNotasFiscais";
    // These operations hang on a parent record named in the path, so an address with a gap is
    // refused: 12/34 passes, while 12//34 and 12/ get 400.
    if (precisaEndereco &&
        (resto.empty() || resto.find("//") != std::string::npos || resto.back() == '/'))
        return envelope(400, false, nullptr, "endereço incompleto");
    std::lock_guard lock(mutex_);
    // One counter serves all operations, so an order and a trip do not share an id.
    const std::string id = std::to_string(++proximo_);
    ids_[operacao].push_back(id);
    // Trips are kept by the client's own identifier. Sending the same one again makes it point to
    // the newest id.
    if (operacao == "enviarViagemFaturada")
        viagens_[corpo.value("identificador", "")] = id;
    // The key joins the first part of the address and the point: 7/20 with point P3 is stored as
    // 7/P3, the text that localizarEntrega has to ask for.
    if (operacao == "enviarEntregas")
        entregas_[primeiro(resto) + "/" + corpo.value("pontoReferenciaId", "")] = id;
    if (semId_.count(operacao))
        return envelope(200, true, nullptr, "Registro incluído");
    return envelope(200, true, id, "Registro incluído");
}

ScriptedAnswer FakeRavex::localizar(const std::string& operacao, const std::string& resto) {
    std::lock_guard lock(mutex_);
    // The carrier answer has its id beside success instead of inside data, so it is built without
    // envelope.
    if (operacao == "localizarTransportadora") {
        const auto t = transportadoras_.find(resto);
        if (t == transportadoras_.end())
            return naoEncontrado("Transportadora não encontrada");
        return jsonAnswer(200, Json{{"success", true}, {"id", t->second}});
    }
    if (operacao == "localizarViagemFaturadaIdentificador") {
        const auto v = viagens_.find(resto);
        if (v == viagens_.end())
            return naoEncontrado("Viagem não encontrada");
        return envelope(200, true, Json{{"viagemId", v->second}}, "Viagem encontrada");
    }
    if (operacao == "localizarEntrega") {
        const auto e = entregas_.find(resto);
        if (e == entregas_.end())
            return naoEncontrado("Entrega não encontrada");
        return envelope(200, true, Json{{"entrega", resto}, {"entregaId", e->second}},
                        "Entrega encontrada");
    }
    return naoEncontrado("operação desconhecida");
}

// ids_ and the id counter stay, so idsDe still lists the forgotten trips and new records do not
// reuse their ids.
void FakeRavex::esquecerViagens() {
    std::lock_guard lock(mutex_);
    viagens_.clear();
    entregas_.clear();
}

ScriptedAnswer FakeRavex::cancelarViagem(const std::string& viagem) {
    std::lock_guard lock(mutex_);
    // The map is keyed by identifier but the request names the id, hence the search by value. The
    // loop must end right after erase, which invalidates the iterator. Cancelling the same trip
    // twice finds nothing the second time and gets success false with status 200.
    for (auto it = viagens_.begin(); it != viagens_.end(); ++it)
        if (it->second == viagem) {
            viagens_.erase(it);
            return envelope(200, true, viagem, "Viagem cancelada");
        }
    return envelope(200, false, nullptr, "Viagem não encontrada");
}

// The routes planned in the window; the times are compared as the client writes them.
ScriptedAnswer FakeRavex::rotas(const RecordedRequest& request) const {
    const std::string inicio = request.param("pDataInicial");
    const std::string fim = request.param("pDataFinal");
    std::lock_guard lock(mutex_);
    const Json todas = Json::parse(rotas_, nullptr, false);
    Json dados = Json::array();
    if (todas.is_array())
        for (Json rota : todas) {
            // Entries that are no objects, or have no planejadaEm, get an empty time and pass the
            // window test below.
            const std::string planejada = rota.is_object() ? rota.value("planejadaEm", "") : "";
            // The window includes its start and excludes its end: from 08:00 to 12:00, a route at
            // 08:00 is listed and one at 12:00 is not. Comparing text gives the order of time only
            // while both sides use the same layout, largest unit first.
            if (!planejada.empty() && (planejada < inicio || planejada >= fim))
                continue;
            // The list leaves out the items, which itensRota serves. rota is a copy, so the parsed
            // source keeps them.
            if (rota.is_object())
                rota.erase("itens");
            dados.push_back(rota);
        }
    return jsonAnswer(200, Json{{"success", true}, {"id", inicio}, {"data", dados}});
}

// Route ids may be strings or numbers in the list, so both are compared as text: the number 7
// dumps to 7 and matches. A string is read with get, since dump would put quotes around it. A
// route without itens gives an empty array, an unknown id a 404.
ScriptedAnswer FakeRavex::itensRota(const std::string& rota) const {
    std::lock_guard lock(mutex_);
    const Json todas = Json::parse(rotas_, nullptr, false);
    if (todas.is_array())
        for (const Json& r : todas)
            if (r.is_object() && r.contains("id") && r["id"].is_primitive() &&
                (r["id"].is_string() ? r["id"].get<std::string>() : r["id"].dump()) == rota)
                return jsonAnswer(200, Json{{"success", true},
                                            {"id", rota},
                                            {"data", r.value("itens", Json::array())}});
    return naoEncontrado("rota não encontrada");
}

} // namespace peers
