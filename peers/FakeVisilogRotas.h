#pragma once

#include "peers/FakeHttpPeer.h"

#include <mutex>
#include <string>

namespace peers {

// The Visilog routes SOAP service (VisiLog_Rotas_PRO_WS): every getRotasPer request is answered
// with the scripted routes text wrapped in a getRotasPerResponse; an answer queued with enqueue
// (a fault, garbage, a slow answer) comes first. Its namespace is "http://visilog.test/";
// "?wsdl" gives its description.
class FakeVisilogRotas : public FakeHttpPeer {
  public:
    explicit FakeVisilogRotas(int port = 0);

    static constexpr const char* espacoNomes = "http://visilog.test/";
    std::string endereco() const { return baseUrl() + "/VisiLog_Rotas_PRO_WS.asmx"; }

    // The routes text the service gives back (default "[]").
    void setRotas(const std::string& texto);

    // A SOAP answer carrying the result text; a SOAP fault with status 500.
    static ScriptedAnswer resultado(const std::string& texto);
    static ScriptedAnswer falha(const std::string& mensagem);

  private:
    // The service description (GET ...?wsdl): the port VisiLog_Rotas_PRO_WSSoap at endereco().
    ScriptedAnswer descricao() const;

    mutable std::mutex mutex_;
    std::string rotas_ = "[]";
};

} // namespace peers
