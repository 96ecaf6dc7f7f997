#pragma once

#include "peers/FakeHttpPeer.h"
#include "peers/FakePathfindMonitor.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace peers {

// The Ravex 2.0 service. Operations are the first path segment; every answer is an envelope
// {"success": true|false, "data": ..., "message": ...}:
//   POST /Authenticate  form password, username, grant_type=password -> {"access_token": ...}
//   POST /enviarGrupoReferencia, /enviarPontoReferencia, /enviarProdutos, /enviarPedido,
//        /enviarItensPedido/PEDIDO, /enviarTipoVeiculo, /enviarVeiculo,
//        /enviarViagemFaturada, /enviarEntregas/VIAGEM, /enviarNotasFiscais/VIAGEM/ENTREGA,
//        /enviarItensNotasFiscais/VIAGEM/ENTREGA/NOTA   a JSON object -> the new id in "data"
//   GET  /localizarTransportadora/DOC                  {"success":true,"id":N} or 404
//   GET  /localizarViagemFaturadaIdentificador/ROMANEIO  a trip sent and not cancelled (its id
//        in "viagemId"), or 404
//   GET  /localizarEntrega/VIAGEM/PONTO                a delivery sent to that trip (its id in
//        "entregaId"), or 404
//   PUT  /cancelarViagemFaturada/VIAGEM               {"motivoId": N}; 404 for an unknown trip
//   GET  /obterRotas?pDataInicial=..&pDataFinal=..    the planned routes (setRotas) whose
//        "planejadaEm" falls in the window (those without one always): {"id","data":[routes]}
//   GET  /obterItensRota/ROTA                         the route's "itens" as "data"
//   PUT  /cancelarRota/RETORNO, /cancelarPedido/RETORNO
// Every operation but the login needs "Authorization: Bearer" with a token it issued (401).
// recusar makes an operation answer {"success": false} with status 200; semId makes it answer
// success without an id; faults are set per operation.
class FakeRavex : public FakeHttpPeer {
  public:
    explicit FakeRavex(int port = 0);

    void setCredenciais(const std::string& usuario, const std::string& senha);
    void recusar(const std::string& operacao, bool recusa = true);
    void semId(const std::string& operacao, bool sem = true);
    void setFalha(const std::string& operacao, Falha falha);
    void conhecerTransportadora(const std::string& documento, long id);
    // The planned routes, a JSON array of route objects ("id", "veiculo",
    // "distanciaAjustadaemMetros", optional "planejadaEm" and the items "itens").
    void setRotas(const std::string& rotas);
    // Forgets every trip and delivery sent, as a service whose records were purged.
    void esquecerViagens();
    // The ids issued so far for an operation, in order.
    std::vector<std::string> idsDe(const std::string& operacao) const;

  private:
    ScriptedAnswer atender(const RecordedRequest& request);
    ScriptedAnswer aplicar(const RecordedRequest& request, const std::string& nome,
                           const std::string& resto);
    ScriptedAnswer autenticar(const RecordedRequest& request);
    ScriptedAnswer criar(const std::string& operacao, const std::string& resto,
                         const std::string& body);
    ScriptedAnswer localizar(const std::string& operacao, const std::string& resto);
    ScriptedAnswer rotas(const RecordedRequest& request) const;
    ScriptedAnswer itensRota(const std::string& rota) const;
    ScriptedAnswer cancelarViagem(const std::string& viagem);
    bool autorizado(const RecordedRequest& request) const;

    mutable std::mutex mutex_;
    std::string usuario_ = "korva.demo";
    std::string senha_ = "demo-ravex";
    long proximo_ = 7000;
    int tokens_ = 0;
    std::set<std::string> recusas_;
    std::set<std::string> semId_;
    std::map<std::string, Falha> falhas_;
    std::map<std::string, long> transportadoras_;
    std::map<std::string, std::vector<std::string>> ids_;
    std::map<std::string, std::string> viagens_;  // romaneio -> trip id, while not cancelled
    std::map<std::string, std::string> entregas_; // "trip/reference point" -> delivery id
    std::string rotas_ = "[]";
};

} // namespace peers
