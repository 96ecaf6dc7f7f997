#include "monitoring/ClienteRest.h"

#include "monitoring/Textos.h"
#include "text/JsonLimitado.h"

namespace monitoring {

QString RespostaServico::textoOuFalha() const {
    if (texto.isEmpty() && falha.isEmpty())
        return tr("resposta vazia (HTTP %1)").arg(statusCode);
    // At least one of the two is empty here, so the sum is simply the other one.
    if (falha.isEmpty() || texto.isEmpty())
        return texto + falha;
    return texto + " - " + falha;
}

void ClienteRest::usarBasico(const QString& usuario, const QString& senha) {
    autenticador_ = Autenticador::Basico;
    usuario_ = usuario;
    segredo_ = senha;
}

// segredo_ holds the password or the token, depending on autenticador_; the user is cleared so
// that none stays from an earlier usarBasico.
void ClienteRest::usarPortador(const QString& token) {
    autenticador_ = Autenticador::Portador;
    usuario_.clear();
    segredo_ = token;
}

void ClienteRest::semAutenticador() {
    autenticador_ = Autenticador::Nenhum;
    usuario_.clear();
    segredo_.clear();
}

net::HttpRequest ClienteRest::montar(const RequisicaoServico& requisicao, bool autenticar) const {
    net::HttpRequest pedido;
    pedido.method = requisicao.metodo;
    pedido.url = QUrl(requisicao.endereco, QUrl::StrictMode);
    pedido.body = requisicao.corpo;
    pedido.timeoutMs = tempoLimiteMs_;
    pedido.followRedirects = true;
    pedido.headers << qMakePair(QByteArray("Accept"),
                                QByteArray("application/json, text/plain; q=0.9, */*; q=0.8"))
                   << qMakePair(QByteArray("Content-Type"), requisicao.tipoConteudo);
    pedido.headers << requisicao.cabecalhos;
    if (autenticar && autenticador_ == Autenticador::Basico) {
        pedido.basicAuth = true;
        pedido.user = usuario_;
        pedido.password = segredo_;
    } else if (autenticar && autenticador_ == Autenticador::Portador) {
        pedido.headers << qMakePair(QByteArray("Authorization"), "Bearer " + segredo_.toUtf8());
    }
    return pedido;
}

namespace {

// A request that changes something and got no answer in time may have been applied: the failure
// says so, for the operator to check before sending it again.
QString desfechoDesconhecido(const net::HttpRequest& pedido, const net::HttpResponse& http) {
    // Just a timeout leaves the outcome open in this way, and a GET is taken to change nothing.
    if (!http.timedOut || pedido.method == "GET")
        return {};
    return tr(" O resultado é desconhecido: o serviço pode ter aplicado o pedido; "
              "confira no serviço antes de enviar de novo.");
}

} // namespace

RespostaServico ClienteRest::enviar(const net::HttpRequest& pedido) {
    RespostaServico resposta;
    // A relative address such as "api/rotas" is a valid QUrl, hence the separate tests for scheme
    // and host. Nothing is sent in these cases.
    if (!pedido.url.isValid() || pedido.url.scheme().isEmpty() || pedido.url.host().isEmpty()) {
        resposta.falha = tr("Endereço inválido: ") + pedido.url.toString();
        return resposta;
    }
    const net::HttpResponse http = http_.send(pedido);
    resposta.statusCode = http.status;
    resposta.texto = http.text();
    // The first cause that applies is the one reported. A status such as 404 does not fill falha
    // by itself, and neither does plain text that is not JSON: jsonNaoObjeto is false for it and
    // objeto stays empty.
    if (!http.transportError.isEmpty())
        resposta.falha = http.transportError + desfechoDesconhecido(pedido, http);
    else if (http.status == 500)
        resposta.falha = http.failure();
    else if (shell::aninhamentoJsonExcede(resposta.texto.toUtf8()))
        resposta.falha =
            tr("A resposta aninha mais de %1 níveis.").arg(shell::kProfundidadeJsonMaxima);
    else if (jsonNaoObjeto(resposta.texto))
        resposta.falha = tr("A resposta não é um objeto JSON.");
    // Filled even beside a failure, so the JSON body of an HTTP 500 can still be read.
    resposta.objeto = lerObjetoJson(resposta.texto);
    return resposta;
}

RespostaServico ClienteRest::executarSemAutenticacao(const RequisicaoServico& requisicao) {
    net::HttpRequest pedido = montar(requisicao, false);
    pedido.credentialsInBody = true; // the login's body carries the account's credentials
    return enviar(pedido);
}

RespostaServico ClienteRest::executar(const RequisicaoServico& requisicao) {
    return enviar(montar(requisicao, true));
}

} // namespace monitoring
