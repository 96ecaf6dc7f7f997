// The Pathfind service operations: confirming the loading of a romaneio's route, requesting,
// querying and reverting the trip's release. They move status_monitoramento through 1, 2, 3
// and back to 0.
#include "monitoring/pathfind/ServicoPathfind.h"

#include "db/Dataset.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/ParametrosIntegracao.h"
#include "monitoring/Textos.h"
#include "monitoring/pathfind/ConsultasPathfind.h"
#include "shell/Erro.h"

#include <QUrl>

namespace monitoring {

namespace {

const QString kApenasUrl = "Apenas url: ";

QString statusDaResposta(const RespostaServico& resposta) {
    if (!resposta.objeto || !resposta.objeto->contains("status"))
        return {};
    return textoDoValor(resposta.objeto->at("status"));
}

bool temStatus(const RespostaServico& resposta) {
    return !resposta.falhou() && resposta.objeto && resposta.objeto->contains("status");
}

} // namespace

std::unique_ptr<Servico> criarServicoPathfind(MonitoramentoViagens& contexto) {
    return std::make_unique<ServicoPathfind>(contexto);
}

// ---------------------------------------------------------------------------------------------
// The frame's side: checks, login, target states and the user actions.

bool ServicoPathfind::validar(int estado) {
    bool resultado = true;
    if (!ctx.validarApi(campoIdApi()))
        resultado = false;
    else if (estado != 3 && ctx.actionButton == acao::Cancela)
        resultado = ctx.falhaValidacao(tr("Atenção viagem não liberada!"), "Viagem não liberada");
    resultado = ctx.validarEstados(estado, tr("Viagem Liberada"),
                                   tr("Viagem em Liberação, utilize a opção Resolve")) &&
                resultado;
    return validarPedidosPathfind() && resultado;
}

// Every order of a Pathfind romaneio needs its route id, and some order a point of interest.
bool ServicoPathfind::validarPedidosPathfind() {
    const QString pedido = pedidoSemRotaMonitoramento(ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    if (!pedido.isEmpty())
        return ctx.falhaValidacao(tr("Atenção, pedido ") + pedido +
                                      tr(" não possui id de monitoramento informado "),
                                  "Pedido sem id de monitoramento");
    db::Dataset pois;
    abrirPoisDaRota(pois, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    if (pois.isEmpty())
        return ctx.falhaValidacao(tr("Atenção, pedido ") + pedido +
                                      tr(" não possui poi de monitoramento informado "),
                                  "Pedido sem poi de monitoramento");
    return true;
}

// The login: the account's operator, user and key as JSON; the key masked in the log row.
std::optional<PedidoToken> ServicoPathfind::pedidoToken(const ParametrosIntegracao& p) const {
    PedidoToken pedido;
    pedido.requisicao.endereco = p.recurso;
    pedido.requisicao.metodo = "POST";
    Json corpo = Json::object();
    corpo["operationCode"] = p.operador.toStdString();
    corpo["userCode"] = p.usuario.toStdString();
    corpo["uuid"] = p.senha.toStdString();
    pedido.requisicao.corpo = QByteArray::fromStdString(corpo.dump());
    corpo["uuid"] = "****";
    pedido.textoRegistrado = QString::fromStdString(corpo.dump());
    pedido.membro = "token";
    return pedido;
}

QList<int> ServicoPathfind::estadosAlvo(const QString& rotulo, int antes) const {
    if (rotulo == acao::Envia)
        return {2, 3};
    if (rotulo == acao::Resolve)
        return {antes <= 1 ? 2 : 3};
    if (rotulo == acao::Cancela)
        return {0};
    return {};
}

void ServicoPathfind::Envia(int idApi) {
    ctx.exibirLog(tr("Integração Monitoramento de Viagens.."), Cor::Preto);
    if (ConfirmarCarregamento(idApi, "confirmarCarregamento"))
        LiberarViagem(idApi, "consultarliberacaoViagem");
}

void ServicoPathfind::Resolve(int idApi) {
    if (ctx.estadoValidado() == 1)
        LiberarViagem(idApi, "liberarViagem");
    else if (ctx.estadoValidado() == 2)
        ConsultarLiberacaoViagem(idApi, "consultaliberacaoViagem");
}

void ServicoPathfind::Cancela(int idApi) {
    ReverterLiberacaoViagem(idApi, "reverterliberacaoViagem");
}

// ---------------------------------------------------------------------------------------------
// The service operations.

// The resource address with every ":idRoute" replaced by the route of the romaneio's first
// order (percent-encoded: the id cannot change the address beyond its own place). A romaneio
// without rows has no route to name.
QString ServicoPathfind::enderecoDaRota() {
    if (const QString falta = ctx.faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    const QString rota = ctx.Q_Romaneio()->value(0, "rota_monitoramento_id").toString();
    QString endereco = ctx.enderecoRecurso();
    return endereco.replace(":idRoute", QString::fromLatin1(QUrl::toPercentEncoding(rota)));
}

QByteArray ServicoPathfind::corpoConfirmacao() const {
    db::Dataset pois;
    abrirPoisDaRota(pois, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    Json objeto = Json::object();
    objeto["idRoute"] =
        pois.isEmpty() ? "" : pois.value(0, "rota_monitoramento_id").toString().toStdString();
    Json lista = Json::array();
    for (int linha = 0; linha < pois.recordCount(); ++linha)
        lista.push_back(pois.value(linha, "rota_monitoramento_poi").toString().toStdString());
    objeto["pois"] = lista;
    return "[" + QByteArray::fromStdString(objeto.dump()) + "]";
}

bool ServicoPathfind::ConfirmarCarregamento(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Enviando Carregamento dos Pedidos"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QByteArray corpo = corpoConfirmacao();
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = ctx.cliente().executar({ctx.enderecoRecurso(), "POST", corpo});
    const QString falhaTexto = tr("Atenção! Falha na Confirmação do Carregamento de Pedidos - ");
    const QString identificador = "Confirmação de Careregamento Pendente";
    if (resposta.falhou() || resposta.statusCode != 200)
        ctx.falhar(resposta.statusCode, envio, identificador,
                   falhaTexto + resposta.textoOuFalha() + tr(", verique no console de integração"));
    try {
        ctx.vStatusCode = 200;
        ctx.gravarEstado(1);
        ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Careregamento Concluído",
                                resposta.texto, envio, ctx.chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        ctx.falhar(resposta.statusCode, envio, identificador,
                   falhaTexto + QString::fromUtf8(erro.what()));
    }
    ctx.exibirLog(tr("Carregamento de Pedidos confirmado"), Cor::Verde);
    return true;
}

bool ServicoPathfind::LiberarViagem(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Enviando Liberação de Viagem"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = ctx.cliente().executar({endereco, "POST", "{}"});
    const QString falhaTexto = tr("Atenção! Falha na Liberação da Viagem - ");
    const QString identificador = "Liberação de Viagem Pendente";
    if (resposta.falhou() || resposta.statusCode != 202)
        ctx.falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
                   falhaTexto + resposta.textoOuFalha());
    try {
        ctx.vStatusCode = 202;
        ctx.gravarEstado(2);
        ctx.exibirLog(tr("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
                         "Viagem foi Liberada pelo sistema de monitoramento"),
                      Cor::Destaque);
        ctx.gravarLogIntegracao(recurso, 0, "Liberação de Viagem Concluído", resposta.texto,
                                endereco, ctx.chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        ctx.falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
                   falhaTexto + QString::fromUtf8(erro.what()));
    }
    return true;
}

bool ServicoPathfind::ConsultarLiberacaoViagem(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Consultando Liberação de Viagem"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = ctx.cliente().executar({endereco, "GET", "{}"});
    const QString identificador = "Processo de Liberação de Viagem Pendente";
    const QString falhaTexto = tr("Atenção! Falha na Liberação da Viagem - ");
    if (!temStatus(resposta))
        ctx.falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
                   falhaTexto + resposta.textoOuFalha());
    if (statusDaResposta(resposta) != "DONE") {
        ctx.exibirLog(tr("Processo de Liberação Viagem pendente no Pathfind"), Cor::Destaque);
        return true;
    }
    try {
        ctx.vStatusCode = resposta.statusCode;
        ctx.gravarEstado(3);
        ctx.exibirLog(tr("Processo de Liberação de Viagem Concluído"), Cor::Verde);
        ctx.gravarLogIntegracao(recurso, 0, "Processo de Liberação de Viagem Concluído",
                                resposta.texto, endereco, ctx.chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        ctx.falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
                   falhaTexto + QString::fromUtf8(erro.what()));
    }
    return true;
}

bool ServicoPathfind::ReverterLiberacaoViagem(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Cancelando Liberação de Viagem"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = ctx.cliente().executar({endereco, "POST", "{}"});
    // A revert refused or failed is recorded with its line; the state stays.
    const auto registrar = [&](const QString& linha) {
        ctx.vStatusCode = resposta.statusCode;
        ctx.vJsonEnvio = kApenasUrl + endereco;
        ctx.vIdentificador = "Processo de Cancelamento da Liberação de Viagem Pendente";
        ctx.exibirLog(linha, Cor::Vermelho);
        ctx.registrarFalha(linha);
    };
    const auto falha = [&](const QString& texto) {
        registrar(tr("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + texto);
        return false;
    };
    if (!temStatus(resposta))
        return falha(resposta.textoOuFalha());
    if (statusDaResposta(resposta) != "REVERTED") {
        registrar("statuscode: " + QString::number(resposta.statusCode) +
                  " error: " + resposta.texto);
        return true;
    }
    try {
        ctx.vStatusCode = resposta.statusCode;
        ctx.gravarEstado(0);
        ctx.exibirLog(tr("Liberação de Viagem Cancelada"), Cor::Verde);
        ctx.gravarLogIntegracao(recurso, 0,
                                "Processo de Cancelamento da Liberação de Viagem Concluído",
                                resposta.texto, endereco, ctx.chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        return falha(QString::fromUtf8(erro.what()));
    }
    return true;
}

} // namespace monitoring
