#pragma once

#include "monitoring/CamposJson.h"
#include "net/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace monitoring {

// One exchange of a service operation: address, method and body. The body goes with the
// content type "application/json" unless another is given.
struct RequisicaoServico {
    QString endereco;
    QByteArray metodo = "POST";
    QByteArray corpo;
    QByteArray tipoConteudo = "application/json";
    // Headers of the service's own (name, value).
    QList<QPair<QByteArray, QByteArray>> cabecalhos = {};
};

// What came back. `falha` is set when the exchange itself failed: no answer (refused, time-out),
// status 500, or valid JSON that is not an object; an empty or unparsable answer is no failure
// here (the operation's success test then fails).
struct RespostaServico {
    int statusCode = 0;
    QString texto;
    QString falha;
    std::optional<Json> objeto; // the answer, when it is a JSON object

    bool falhou() const { return !falha.isEmpty(); }
    // The answer for the log line: the answer text followed by what went wrong, if anything;
    // an empty answer by its status.
    QString textoOuFalha() const;
};

// The monitoring window's REST client: one client reused by every exchange, with the
// authenticator of the current account attached (HTTP Basic or a bearer token, as the service
// logs in).
// Each request is built afresh: 30-second time-out, redirects followed, JSON asked for first.
class ClienteRest {
  public:
    static constexpr int kTempoLimitePadraoMs = 30000;

    void usarBasico(const QString& usuario, const QString& senha);
    void usarPortador(const QString& token);
    void semAutenticador();
    void setTempoLimite(int milissegundos) { tempoLimiteMs_ = milissegundos; }

    // Sends without the account's authenticator (the login itself).
    RespostaServico executarSemAutenticacao(const RequisicaoServico& requisicao);
    RespostaServico executar(const RequisicaoServico& requisicao);

  private:
    enum class Autenticador { Nenhum, Basico, Portador };
    net::HttpRequest montar(const RequisicaoServico& requisicao, bool autenticar) const;
    RespostaServico enviar(const net::HttpRequest& pedido);

    net::HttpClient http_;
    Autenticador autenticador_ = Autenticador::Nenhum;
    QString usuario_;
    QString segredo_; // Basic password or bearer token
    int tempoLimiteMs_ = kTempoLimitePadraoMs;
};

} // namespace monitoring
