/*
 * Answers SOAP requests for routes with a text set beforehand, wrapped in XML. The rule installed
 * by the constructor chooses between the service description, a fault and the routes result; the
 * last two share envelope and escapar. Only rotas_ changes after construction, and mutex_ guards
 * it between setRotas and the rule.
 */
#include "peers/FakeVisilogRotas.h"

namespace peers {

namespace {

// Works character by character, so the ampersands it adds are not escaped again: "a<b&c" becomes
// "a&lt;b&amp;c". Quotes stay as they are, which suits element text but not attribute values.
std::string escapar(const std::string& texto) {
    std::string saida;
    for (char c : texto) {
        switch (c) {
        case '&':
            saida += "&amp;";
            break;
        case '<':
            saida += "&lt;";
            break;
        case '>':
            saida += "&gt;";
            break;
        default:
            saida += c;
        }
    }
    return saida;
}

// Inserts corpo as ready XML, so callers must escape free text first.
std::string envelope(const std::string& corpo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body>" +
           corpo + "</soap:Body></soap:Envelope>";
}

} // namespace

FakeVisilogRotas::FakeVisilogRotas(int port) : FakeHttpPeer(port) {
    setRule([this](const RecordedRequest& request) {
        // Tested first because a description request names no operation and would otherwise end in
        // the fault.
        if (request.method == "GET" && request.query == "wsdl")
            return descricao();
        if (request.body.find("getRotasPer") == std::string::npos)
            return falha("Operação desconhecida");
        std::lock_guard<std::mutex> lock(mutex_);
        return resultado(rotas_);
    });
}

ScriptedAnswer FakeVisilogRotas::descricao() const {
    ScriptedAnswer a;
    a.contentType = "text/xml; charset=utf-8";
    // Two ports are listed, and the first leads to an address other than endereco(). A client has
    // to select the port by name, as taking the first one would send its calls astray.
    a.body = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                         "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
                         "targetNamespace=\"") +
             espacoNomes +
             "\"><wsdl:service name=\"VisiLog_Rotas_PRO_WS\">"
             "<wsdl:port name=\"VisiLog_Rotas_PRO_WSSoap12\"><soap:address location=\"http://"
             "127.0.0.1:1/errado\"/></wsdl:port>"
             "<wsdl:port name=\"VisiLog_Rotas_PRO_WSSoap\"><soap:address location=\"" +
             endereco() + "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
    return a;
}

void FakeVisilogRotas::setRotas(const std::string& texto) {
    std::lock_guard<std::mutex> lock(mutex_);
    rotas_ = texto;
}

ScriptedAnswer FakeVisilogRotas::resultado(const std::string& texto) {
    ScriptedAnswer a;
    a.contentType = "text/xml; charset=utf-8";
    a.body = envelope(std::string("<getRotasPerResponse xmlns=\"") + espacoNomes +
                      "\"><getRotasPerResult>" + escapar(texto) +
                      "</getRotasPerResult></getRotasPerResponse>");
    return a;
}

// Static like resultado and free of shared state, so a test can build a fault without a peer. SOAP
// 1.1 over HTTP sends faults with status 500.
ScriptedAnswer FakeVisilogRotas::falha(const std::string& mensagem) {
    ScriptedAnswer a;
    a.status = 500;
    a.contentType = "text/xml; charset=utf-8";
    a.body = envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" +
                      escapar(mensagem) + "</faultstring></soap:Fault>");
    return a;
}

} // namespace peers
