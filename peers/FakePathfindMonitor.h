#pragma once

#include "peers/FakeHttpPeer.h"
#include "peers/RestPeer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace peers {

// The Pathfind trip-monitoring service. Operations are the first path segment:
//   POST /Authenticate                  {"operationCode","userCode","uuid"} -> {"token": ...}
//   POST /confirmarCarregamento         [{"idRoute","pois":[...]}]           -> 200
//   POST /consultarliberacaoViagem/ID   release request                      -> 202
//   POST /liberarViagem/ID              release request                      -> 202
//   GET  /consultaliberacaoViagem/ID    {"status":"PENDING"} for the first queries of a route
//                                       (setConsultasPendentes), then {"status":"DONE"}
//   POST /reverterliberacaoViagem/ID    {"status":"REVERTED"}
// Every operation but the login asks for "Authorization: Bearer" with a token of the shape it
// issues (also after a restart) or one it was told to accept; wrong credentials or tokens get
// 401. Faults are set per operation.
class FakePathfindMonitor : public FakeHttpPeer {
  public:
    explicit FakePathfindMonitor(int port = 0);

    void setCredenciais(const std::string& operationCode, const std::string& userCode,
                        const std::string& uuid);
    void aceitarToken(const std::string& token);
    void setConsultasPendentes(int quantidade);
    void setFalha(const std::string& operacao, Falha falha,
                  std::chrono::milliseconds atraso = std::chrono::milliseconds(3000));
    int tokensEmitidos() const;

  private:
    ScriptedAnswer atender(const RecordedRequest& request);
    ScriptedAnswer aplicar(const std::string& nome, const std::string& rota,
                           const RecordedRequest& request);
    ScriptedAnswer falhaDe(Falha falha, std::chrono::milliseconds atraso) const;
    ScriptedAnswer autenticar(const RecordedRequest& request);
    ScriptedAnswer operacao(const std::string& nome, const std::string& rota,
                            const RecordedRequest& request);
    bool autorizado(const RecordedRequest& request) const;

    mutable std::mutex mutex_;
    std::string operationCode_ = "KORVA-DEMO";
    std::string userCode_ = "korva.demo";
    std::string uuid_ = "00000000-0000-4000-8000-00000000d3e0";
    std::set<std::string> tokens_;
    int emitidos_ = 0;
    int consultasPendentes_ = 1;
    std::map<std::string, int> consultas_; // queries seen per route
    std::map<std::string, std::pair<Falha, std::chrono::milliseconds>> falhas_;
};

} // namespace peers
