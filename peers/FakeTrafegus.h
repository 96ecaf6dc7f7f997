#pragma once

#include "peers/FakeHttpPeer.h"
#include "peers/FakePathfindMonitor.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace peers {

// The Trafegus risk-management service. Operations are the first path segment:
//   GET  /BuscarVeiculo/PLACA, /BuscarMotorista/CPF, /BuscarAjudante/CPF,
//        /BuscarTransportador/DOC  known: {"codigo": N}; unknown: 404 {"mensagem": ...}
//   POST /EnviarVeiculo        {"veiculo":[{"placa","tipo_veiculo"}]}      -> {"codigo_veiculo"}
//   POST /EnviarMotorista      {"motorista":[{"cpf_motorista","nome"}]}    -> {"codigo_motorista"}
//   POST /EnviarAjudante       {"ajudante":[{"cpf_ajudante","nome"}]}      -> {"codigo_embarcador"}
//   POST /EnviarTransportador  {"transportador":[{"documento_transportador",...}]}
//                                                                  -> {"codigo_transportador"}
//   POST /InserirViagem        {"viagem":[...]} with at least one trip  -> {"cod_viagem": N}
//   PUT  /AtualizarViagem/ID, /cancelarViagem/ID  {"status_viagem":{"id_novo_status"}} -> 201
// A creation remembers what it created, so the next look-up finds it. A body without what the
// operation needs, or a refused operation (recusar), is answered with an "error" list (status
// 200 for POST, 400 otherwise). Every request needs HTTP Basic with the account's credentials
// (401 otherwise) and X-App-Trafegus with the application code (403 otherwise).
class FakeTrafegus : public FakeHttpPeer {
  public:
    explicit FakeTrafegus(int port = 0);

    void setCredenciais(const std::string& usuario, const std::string& senha);
    void setCodigoAplicacao(const std::string& codigo);
    // A record the service already has: cadastro "veiculo", "motorista", "ajudante" or
    // "transportador", found by plate or document.
    void conhecer(const std::string& cadastro, const std::string& chave, long codigo);
    // Forgets every record, known or created.
    void esquecerCadastros();
    void recusar(const std::string& operacao, bool recusa = true);
    void setFalha(const std::string& operacao, Falha falha);
    // The code of a known record; 0 when unknown.
    long codigoDe(const std::string& cadastro, const std::string& chave) const;

  private:
    ScriptedAnswer atender(const RecordedRequest& request);
    ScriptedAnswer aplicar(const RecordedRequest& request, const std::string& nome,
                           const std::string& resto);
    ScriptedAnswer buscar(const std::string& cadastro, const std::string& chave);
    ScriptedAnswer criar(const std::string& operacao, const std::string& body);
    ScriptedAnswer inserirViagem(const std::string& body);
    ScriptedAnswer mudarStatus(const std::string& id, const std::string& body);
    bool autorizado(const RecordedRequest& request) const;

    mutable std::mutex mutex_;
    std::string usuario_ = "korva.demo";
    std::string senha_ = "demo-trafegus";
    std::string codigoAplicacao_ = "101";
    long proximo_ = 5000;
    std::map<std::string, std::map<std::string, long>> cadastros_;
    std::map<long, int> viagens_; // trip code -> last status asked for (0 when inserted)
    std::set<std::string> recusas_;
    std::map<std::string, Falha> falhas_;
};

} // namespace peers
