// The resource check that starts every service operation, the login of the account
// (Autenticacao, with the 120-minute token reuse) and the failure path of an operation.
#include "monitoring/LogIntegracao.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/ParametrosIntegracao.h"
#include "monitoring/Textos.h"

#include <QDateTime>

namespace monitoring {

namespace {

// Empty for a failed answer, a body that is no JSON object, a missing member or one that is not a
// string. pedirToken handles all four as one failed login.
QString tokenDaResposta(const RespostaServico& resposta, const char* membro) {
    if (resposta.falhou() || !resposta.objeto || !resposta.objeto->contains(membro))
        return {};
    const Json& valor = resposta.objeto->at(membro);
    return valor.is_string() ? QString::fromStdString(valor.get<std::string>()) : QString();
}

} // namespace

// The resource row of the action: the account's rows are read together at its first resource,
// and a name none of them carries is looked up on its own (the database's upper case decides).
std::optional<ParametrosIntegracao> MonitoramentoViagens::lerRecurso(int idApi,
                                                                     const QString& recurso) {
    const QPair<int, QString> chave{idApi, recurso.toUpper()};
    if (!contasLidas_.contains(idApi)) {
        contasLidas_.insert(idApi);
        for (const ParametrosIntegracao& p : recursosDaConta(idApi))
            if (!recursosLidos_.contains({idApi, p.nome_recurso}))
                recursosLidos_.insert({idApi, p.nome_recurso}, p);
    }
    if (!recursosLidos_.contains(chave))
        recursosLidos_.insert(chave, Q_ParametrosIntegracao(idApi, recurso));
    return recursosLidos_.value(chave);
}

// Steps 2 to 4 of the resource check; false (with its log line) when the account or the
// resource is not configured.
bool MonitoramentoViagens::recursoConfigurado(int idApi, const QString& recurso) {
    const std::optional<ParametrosIntegracao> p = lerRecurso(idApi, recurso);
    recursoAtual_ = p ? p->nome_recurso : QString();
    enderecoRecurso_ = p ? p->recurso : QString();
    idRecurso_ = p ? p->id_integracao_recurso : 0;
    if (p && !p->senha.isEmpty())
        segredos_ << p->senha;
    if (!p || p->usuario.isEmpty() || p->senha.isEmpty()) {
        vStatusCode = kStatusFalha;
        vJsonEnvio.clear();
        vIdentificador = "Autenticação Pendente";
        exibirLog(tr("Atenção, recurso login não parametrizado no Console de Integração"),
                  Cor::Vermelho);
        return false;
    }
    if (p->nome_recurso != recurso.toUpper()) {
        vStatusCode = kStatusFalha;
        vJsonEnvio.clear();
        vIdentificador = "Recurso Pendente";
        exibirLog(tr("Atenção, recurso ") + recurso + tr(" não parametrizado na API ") +
                      QString::number(idApi) + tr(", verifique no console de Integração."),
                  Cor::Vermelho);
        return false;
    }
    return true;
}

// For operations that cannot go on without the resource. recursoConfigurado has already set the
// status and written the log line, so the exception carries nothing.
void MonitoramentoViagens::exigirRecurso(int idApi, const QString& recurso) {
    if (!recursoConfigurado(idApi, recurso))
        throw OperacaoAbortada();
}

// Does not return. The details go into the members before the throw, because OperacaoAbortada has
// no data of its own and whoever catches it must find them there.
void MonitoramentoViagens::falhar(int statusCode, const QString& envio,
                                  const QString& identificador, const QString& linha) {
    vStatusCode = statusCode;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    linhaDaFalha_ = linha;
    exibirLog(linha, Cor::Vermelho);
    throw OperacaoAbortada();
}

bool MonitoramentoViagens::Autenticacao(int AIdAPI, const QString& ARecurso) {
    if (!recursoConfigurado(AIdAPI, ARecurso)) {
        // Without credentials no login is attempted.
        vErro = true;
        return false;
    }
    const std::optional<ParametrosIntegracao> p = lerRecurso(AIdAPI, ARecurso);
    const Servico* s = servico();
    const std::optional<PedidoToken> pedido = s ? s->pedidoToken(*p) : std::nullopt;
    if (!pedido) {
        cliente_.usarBasico(p->usuario, p->senha);
        // The Authorization header's value, should a peer echo it.
        segredos_ << QString::fromLatin1((p->usuario + ":" + p->senha).toUtf8().toBase64());
        return true;
    }
    bool resultado = true;
    const std::optional<ValidadeToken> validade = Q_ValidaToken(AIdAPI, ARecurso);
    const bool valido = validade && !validade->token.isEmpty() &&
                        validade->validade_token.isValid() &&
                        QDateTime::currentDateTime() <= validade->validade_token;
    if (valido)
        accessToken = validade->token;
    else
        resultado = pedirToken(AIdAPI, ARecurso, *pedido);
    if (!accessToken.isEmpty())
        segredos_ << accessToken;
    cliente_.usarPortador(accessToken);
    return resultado;
}

// Steps 6 to 8 of the login: the token request, its storage and its log row.
bool MonitoramentoViagens::pedirToken(int idApi, const QString& recurso,
                                      const PedidoToken& pedido) {
    const RespostaServico resposta = cliente_.executarSemAutenticacao(pedido.requisicao);
    const QString token = tokenDaResposta(resposta, pedido.membro);
    if (!token.isEmpty()) {
        segredos_ << token;
        try {
            gravarToken(idApi, token);
            accessToken = token;
            gravarLogIntegracao(recurso, 0, "Atualização Token", resposta.texto,
                                pedido.textoRegistrado, chave(), resposta.statusCode, idApi);
            return true;
        } catch (const std::exception& erro) {
            exibirLog(QString::fromUtf8(erro.what()), Cor::Vermelho);
        }
    }
    vStatusCode = resposta.statusCode;
    vJsonEnvio = pedido.textoRegistrado;
    vIdentificador = "Validação Token Pendente";
    exibirLog(tr("Erro ao executar ") + resposta.textoOuFalha(), Cor::Vermelho);
    vErro = true;
    gravarLogIntegracao(recurso, 0, "Atualização Token Falha", resposta.textoOuFalha(),
                        pedido.textoRegistrado, chave(), kStatusFalha, idApi);
    return false;
}

} // namespace monitoring
