/*
 * Plays a risk-management HTTP service from memory, so a record created by one request is found by
 * a later look-up. Each request enters through atender, which checks credentials, application
 * code, scripted faults and refusals in that order, then goes to aplicar, which picks a handler
 * from the HTTP method and the first path segment. Setters and handlers share state guarded by
 * mutex_, which is not recursive, so code holding it must not call a method that locks it again.
 */
#include "peers/FakeTrafegus.h"

#include "peers/RestPeer.h"

#include <nlohmann/json.hpp>

namespace peers {

namespace {

using Json = nlohmann::ordered_json;

// The message sits in a one-element "error" list whatever the status, so with status 200 only the
// body tells a refusal from a success.
ScriptedAnswer erro(int status, const std::string& mensagem) {
    return jsonAnswer(status, Json{{"error", Json::array({Json{{"mensagem", mensagem}}})}});
}

// Ties one creation to its names: lista is the array expected in the request, cadastro the key in
// cadastros_, and membroCodigo the member that carries the new code in the answer.
struct Criacao {
    const char* lista;
    const char* chave; // the member that identifies the record
    const char* cadastro;
    const char* membroCodigo;
};

const std::map<std::string, Criacao> kCriacoes{
    {"EnviarVeiculo", {"veiculo", "placa", "veiculo", "codigo_veiculo"}},
    {"EnviarMotorista", {"motorista", "cpf_motorista", "motorista", "codigo_motorista"}},
    {"EnviarAjudante", {"ajudante", "cpf_ajudante", "ajudante", "codigo_embarcador"}},
    {"EnviarTransportador",
     {"transportador", "documento_transportador", "transportador", "codigo_transportador"}},
};

// The values must match the cadastro names in kCriacoes, or a created record would never be found
// by its look-up.
const std::map<std::string, std::string> kBuscas{{"BuscarVeiculo", "veiculo"},
                                                 {"BuscarMotorista", "motorista"},
                                                 {"BuscarAjudante", "ajudante"},
                                                 {"BuscarTransportador", "transportador"}};

} // namespace

FakeTrafegus::FakeTrafegus(int port) : FakeHttpPeer(port) {
    setRule([this](const RecordedRequest& request) { return atender(request); });
}

void FakeTrafegus::setCredenciais(const std::string& usuario, const std::string& senha) {
    std::lock_guard lock(mutex_);
    usuario_ = usuario;
    senha_ = senha;
}

void FakeTrafegus::setCodigoAplicacao(const std::string& codigo) {
    std::lock_guard lock(mutex_);
    codigoAplicacao_ = codigo;
}

// A key already present gets the new code, and proximo_ is left alone.
void FakeTrafegus::conhecer(const std::string& cadastro, const std::string& chave, long codigo) {
    std::lock_guard lock(mutex_);
    cadastros_[cadastro][chave] = codigo;
}

void FakeTrafegus::esquecerCadastros() {
    std::lock_guard lock(mutex_);
    cadastros_.clear();
}

void FakeTrafegus::recusar(const std::string& operacao, bool recusa) {
    std::lock_guard lock(mutex_);
    alternar(recusas_, operacao, recusa);
}

void FakeTrafegus::setFalha(const std::string& operacao, Falha falha) {
    std::lock_guard lock(mutex_);
    falhas_[operacao] = falha;
}

// Uses find because operator[] would insert an entry for a key that is merely asked about, which a
// const method cannot do.
long FakeTrafegus::codigoDe(const std::string& cadastro, const std::string& chave) const {
    std::lock_guard lock(mutex_);
    const auto c = cadastros_.find(cadastro);
    if (c == cadastros_.end())
        return 0;
    const auto r = c->second.find(chave);
    return r == c->second.end() ? 0 : r->second;
}

bool FakeTrafegus::autorizado(const RecordedRequest& request) const {
    std::lock_guard lock(mutex_);
    return request.header("Authorization") == basicAuthorization(usuario_, senha_);
}

ScriptedAnswer FakeTrafegus::atender(const RecordedRequest& request) {
    const auto [nome, resto] = splitPath(request.path);
    // Runs before the block below because autorizado takes mutex_ itself.
    if (!autorizado(request))
        return erro(401, "credenciais inválidas");
    bool perdida = false;
    {
        std::lock_guard lock(mutex_);
        if (request.header("X-App-Trafegus") != codigoAplicacao_)
            return erro(403, "aplicação não autorizada");
        const auto falha = falhas_.find(nome);
        // A lost answer is only noted here: the operation still has to run, so that its effect
        // remains although the reply comes late. A refusal further down still wins and is returned
        // without the delay.
        if (falha != falhas_.end() && falha->second == Falha::Perdida) {
            perdida = true;
        } else if (falha != falhas_.end() && falha->second != Falha::Nenhuma) {
            // The faults common to the REST peers come first; what remains is valid JSON of the
            // wrong shape, either an array at the top or an "error" that is a string instead of a
            // list.
            if (auto comum = respostaDeFalha(falha->second))
                return *comum;
            if (falha->second == Falha::ArrayJson)
                return jsonAnswer(200, Json::array({Json{{"codigo", 1}}}));
            return jsonAnswer(200, Json{{"error", "não é uma lista"}});
        }
        if (recusas_.count(nome))
            return erro(request.method == "POST" ? 200 : 400, "Recusado pelo simulador");
    }
    // The lock is released by now, since the handlers take it themselves, directly or through
    // codigoDe.
    ScriptedAnswer resposta = aplicar(request, nome, resto);
    return perdida ? respostaPerdida(resposta) : resposta;
}

ScriptedAnswer FakeTrafegus::aplicar(const RecordedRequest& request, const std::string& nome,
                                     const std::string& resto) {
    if (request.method == "GET" && kBuscas.count(nome))
        return buscar(kBuscas.at(nome), resto);
    if (request.method == "POST" && kCriacoes.count(nome))
        return criar(nome, request.body);
    if (request.method == "POST" && nome == "InserirViagem")
        return inserirViagem(request.body);
    if (request.method == "PUT" && (nome == "AtualizarViagem" || nome == "cancelarViagem"))
        return mudarStatus(resto, request.body);
    return erro(404, "operação desconhecida");
}

ScriptedAnswer FakeTrafegus::buscar(const std::string& cadastro, const std::string& chave) {
    const long codigo = codigoDe(cadastro, chave);
    // Code 0 stands for unknown, so a record registered with code 0 is also answered with 404.
    if (chave.empty() || codigo == 0)
        return jsonAnswer(404, Json{{"mensagem", "Registro não encontrado"}});
    return jsonAnswer(200, Json{{"codigo", codigo}});
}

ScriptedAnswer FakeTrafegus::criar(const std::string& operacao, const std::string& body) {
    const Criacao& criacao = kCriacoes.at(operacao);
    const Json corpo = Json::parse(body, nullptr, false);
    // The order matters: a body that does not parse yields a discarded value that fails is_object,
    // and each index into the const JSON is reached only after the check that the element exists.
    // The body must hold just the one list, with exactly one object in it.
    const bool valido = corpo.is_object() && corpo.size() == 1 && corpo.contains(criacao.lista) &&
                        corpo[criacao.lista].is_array() && corpo[criacao.lista].size() == 1 &&
                        corpo[criacao.lista][0].is_object() &&
                        corpo[criacao.lista][0].value(criacao.chave, "") != "";
    if (!valido)
        return erro(200, std::string("campo obrigatório: ") + criacao.chave);
    std::lock_guard lock(mutex_);
    // Records and trips draw from the same counter. Starting at 5000, a first EnviarVeiculo for
    // plate "ABC1D23" stores 5001 under "veiculo" and answers {"codigo_veiculo":5001}; an
    // InserirViagem after it gets 5002. Sending the same plate again replaces its code with a
    // newer one.
    const long codigo = ++proximo_;
    cadastros_[criacao.cadastro][corpo[criacao.lista][0].value(criacao.chave, "")] = codigo;
    return jsonAnswer(200, Json{{criacao.membroCodigo, codigo}});
}

ScriptedAnswer FakeTrafegus::inserirViagem(const std::string& body) {
    const Json corpo = Json::parse(body, nullptr, false);
    if (!corpo.is_object() || !corpo.contains("viagem") || !corpo["viagem"].is_array() ||
        corpo["viagem"].empty())
        return erro(200, "viagem sem dados");
    std::lock_guard lock(mutex_);
    const long codigo = ++proximo_;
    viagens_[codigo] = 0;
    return jsonAnswer(200, Json{{"cod_viagem", codigo}});
}

ScriptedAnswer FakeTrafegus::mudarStatus(const std::string& id, const std::string& body) {
    const Json corpo = Json::parse(body, nullptr, false);
    const bool valido = corpo.is_object() && corpo.contains("status_viagem") &&
                        corpo["status_viagem"].is_object() &&
                        corpo["status_viagem"].contains("id_novo_status") &&
                        corpo["status_viagem"]["id_novo_status"].is_number_integer();
    if (!valido)
        return erro(400, "status_viagem inválido");
    std::lock_guard lock(mutex_);
    long codigo = 0;
    // An id that is not numeric or does not fit a long makes stol throw; codigo then stays 0 and
    // takes the 404 path below.
    try {
        codigo = std::stol(id);
    } catch (const std::exception&) {
    }
    // Trip codes keep their shape, so a restarted service still takes the ones it issued.
    if (codigo <= 0)
        return erro(404, "viagem não encontrada");
    // The assignment also adds a trip that was not in the map, so any positive code is accepted.
    viagens_[codigo] = corpo["status_viagem"]["id_novo_status"].get<int>();
    return jsonAnswer(201, Json{{"mensagem", "Status da viagem alterado"}});
}

} // namespace peers
