// Routes planned in Ravex become romaneios ("Processa Retorno"): each route of the window of
// one day that starts at the last collection, with its vehicle and orders, in one transaction
// per route. "Cancela Rota" cancels a collected route and its orders at Ravex.
#include "db/Connection.h"
#include "db/Transaction.h"
#include "monitoring/ConsultasRavex.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/ParametrosIntegracao.h"
#include "monitoring/Ravex.h"
#include "monitoring/Textos.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"

#include <optional>

namespace monitoring {

namespace {

// The answer's `data` array; nothing when the answer has none.
const Json* dadosDaResposta(const RespostaServico& resposta) {
    if (!resposta.objeto || !resposta.objeto->contains("data"))
        return nullptr;
    // The pointer leads into the answer's own object, so it holds only while that answer exists
    // and is not replaced. An empty array is still returned: it means no routes, whereas nullptr
    // means an unusable answer.
    const Json& dados = resposta.objeto->at("data");
    return dados.is_array() ? &dados : nullptr;
}

// The window of one day from the last collection (from the start of today before the first).
std::pair<QDateTime, QDateTime> janelaDeRotas(const QString& ponteiro) {
    QDateTime inicio = QDateTime::fromString(ponteiro, kFormatoPonteiro);
    if (!inicio.isValid())
        inicio = QDateTime(shell::DataServidor().date(), QTime(0, 0));
    return {inicio, inicio.addDays(1)};
}

double numeroDoTexto(const QString& texto) {
    bool ok = false;
    const double valor = QString(texto).replace(',', '.').toDouble(&ok);
    return ok ? valor : 0;
}

} // namespace

bool MonitoramentoViagens::obterRotas(int idApi, const QString& recurso) {
    exibirLog(tr("Localizando Rotas"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, recurso);
    const auto [inicio, fim] = janelaDeRotas(p->ponteiro);
    const QString endereco = enderecoRecurso_ +
                             "pDataInicial=" + QString::fromStdString(dataRavex(inicio)) +
                             "&pDataFinal=" + QString::fromStdString(dataRavex(fim));
    const RespostaServico resposta = cliente_.executar({endereco, "GET", "{}"});
    const Json* rotas = dadosDaResposta(resposta);
    if (!sucessoRavex(resposta) || !rotas)
        falhar(resposta.statusCode, endereco, "Atualização de Rotas Pendente",
               tr("Atenção! Falha na Atualização de Rotas - ") + resposta.textoOuFalha() +
                   tr(", verifique no console de integração"));
    vStatusCode = resposta.statusCode;
    if (rotas->empty()) {
        exibirLog(tr("Nenhuma Roteirização Disponível..."), Cor::Destaque);
    } else {
        exibirLog(tr("Rotas Localizadas"), Cor::Preto);
        for (const Json& rota : *rotas)
            if (!processarRota(idApi, rota, resposta.texto))
                return false;
    }
    gravarLogIntegracao(recurso, 0, "Rotas finalizada e Concluído", resposta.texto, endereco,
                        getCamposJsonString(resposta.texto, "id"), resposta.statusCode, idApi);
    return true;
}

// One route: its return record, its romaneio and its orders, all or nothing.
bool MonitoramentoViagens::processarRota(int idApi, const Json& rota, const QString& resposta) {
    exibirLog(tr("Iniciando Roteirização"), Cor::Preto);
    if (!rota.is_object() || !rota.contains("veiculo") || !rota.at("veiculo").is_object())
        falhar(vStatusCode, "{}", "Atualização de Rotas Pendente",
               tr("Atenção! Falha na Atualização de Rotas - ") + resposta +
                   tr(", verifique no console de integração"));
    const QString textoRota = QString::fromStdString(rota.dump());
    RomaneioRavex romaneio;
    romaneio.codigoEmpresa = vCodigoEmpresa;
    romaneio.fretePadrao = fretePadraoRavex(vCodigoEmpresa);
    vSequencialRomaneio = shell::ProximoSequencial("korva_ven.sq_romaneio");
    romaneio.sequencialRomaneio = vSequencialRomaneio;
    const QString placa =
        getCamposJsonString(QString::fromStdString(rota.at("veiculo").dump()), "Placa");
    romaneio.km = numeroDoTexto(getCamposJsonString(textoRota, "distanciaAjustadaemMetros")) / 1000;
    romaneio.codigoVeiculo = codigoVeiculoRavex(placa);
    if (romaneio.codigoVeiculo.isNull()) {
        gravarInconsistenciaRavex(vCodigoEmpresa, vSequencialRomaneio, 0, "Veículo não cadastrado.",
                                  placa);
        falhar(vStatusCode, "{}", "Atualização de Rotas Pendente",
               tr("Atenção! Veículo não cadastrado, verifique no console de integração"));
    }
    vIdRota = getCamposJsonString(textoRota, "id");
    romaneio.idRota = vIdRota;
    std::optional<db::Transaction> transacao(std::in_place, db::Connection::dataBase());
    romaneio.idRetorno = shell::ProximoSequencial("korva_ven.sq_retorno_roteirizador");
    inserirRomaneioRavex(romaneio);
    rejeicao_ = {};
    romaneioRota_ = romaneio;
    if (!obterItensRota(idApi, "obterItensRota", placa, romaneio.idRetorno)) {
        transacao.reset();
        gravarInconsistenciaRavex(vCodigoEmpresa, vSequencialRomaneio, rejeicao_.pedido,
                                  rejeicao_.descricao, placa);
        // The exchange itself succeeded; the route did not, so it is recorded as a failure.
        gravarLogIntegracao("obterItensRota", 0, "Atualização de Ítens Rotas Pendente",
                            rejeicao_.resposta, "{}", rejeicao_.chave, kStatusFalha, idApi);
        return false;
    }
    transacao->commit();
    coletados_.append({qint64(vSequencialRomaneio), vIdRota});
    exibirLog(tr("Roteirização id: ") + vIdRota + tr(" concluída..."), Cor::Verde);
    return true;
}

bool MonitoramentoViagens::obterItensRota(int idApi, const QString& recurso, const QString& APlaca,
                                          double idRetornoRoterizador) {
    exibirLog(tr("Localizando Ítens Rotas..."), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const QString endereco = enderecoRavex({{":id_rota", vIdRota}}, {});
    const RespostaServico resposta = cliente_.executar({endereco, "GET", "{}"});
    const QString falha = tr("Atenção! Falha na Atualização de Ítens Rotas - ");
    const QString verifique = tr(", verifique no console de integração");
    const auto recusar = [&] {
        falhar(resposta.statusCode, endereco, "Atualização de Ítens Rotas Pendente",
               falha + resposta.textoOuFalha() + verifique);
    };
    const Json* itens = dadosDaResposta(resposta);
    if (!sucessoRavex(resposta) || !itens)
        recusar();
    vStatusCode = resposta.statusCode;
    const QString chaveResposta = getCamposJsonString(resposta.texto, "id");
    romaneioRota_.idRetorno = idRetornoRoterizador;
    double ordem = 0;
    for (const Json& item : *itens) {
        if (!item.is_object() || !item.contains("pedido") || !item.at("pedido").is_object() ||
            !item.at("pedido").contains("numero") || !item.contains("ordemCarregamento"))
            recusar();
        const qint64 pedido = qint64(numeroDoTexto(textoDoValor(item.at("pedido").at("numero"))));
        if (!item.at("ordemCarregamento").is_null())
            ordem = numeroDoTexto(textoDoValor(item.at("ordemCarregamento")));
        if (rejeitarPedido(pedido)) {
            rejeicao_.resposta = resposta.texto;
            rejeicao_.chave = chaveResposta;
            return false;
        }
        atribuirPedidoRota(romaneioRota_, APlaca, int(ordem), pedido);
        gravarLogIntegracao(recurso, 0, "Atualização de Ítens Rotas Concluído", resposta.texto,
                            "{}", chaveResposta, resposta.statusCode, idApi);
    }
    return true;
}

// The checks of an order of a route, in order; each writes its own line.
bool MonitoramentoViagens::rejeitarPedido(qint64 pedido) {
    // True means rejected, the opposite sense of rejeitarValor. The first reason that applies is
    // the only one reported: a cancelled order already on a romaneio is reported for its romaneio.
    const PedidoDaRota situacao = pedidoDaRota(vCodigoEmpresa, pedido);
    const char* motivo = nullptr;
    if (!situacao.daEmpresa)
        motivo = "Pedido não é da empresa corrente";
    else if (situacao.temRomaneio)
        motivo = "Pedido já está vinculado a um romaneio";
    else if (situacao.cancelado)
        motivo = "Pedido cancelado";
    if (!motivo)
        return false;
    exibirLog(tr(motivo), Cor::Vermelho);
    // Replaces the 0 set by processarRota, so the inconsistency names the order that stopped the
    // route.
    rejeicao_.pedido = pedido;
    rejeicao_.descricao = QString::fromUtf8(motivo);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "Cancela Rota": the returned route vidRetornoRoteirizador.

bool MonitoramentoViagens::cancelarRota(int idApi, const QString& recurso) {
    // Looked up before anything is sent, so an unknown route throws without a request. The vehicle
    // then serves as the identifier in the log.
    const std::optional<QVariant> veiculo =
        veiculoDoRetornoRavex(vCodigoEmpresa, vidRetornoRoteirizador);
    if (!veiculo)
        throw shell::Erro(tr("Atenção, rota roteirizada %1 não encontrada na empresa %2.")
                              .arg(qint64(vidRetornoRoteirizador))
                              .arg(vCodigoEmpresa));
    EnvioRavex envio;
    envio.inicio = tr("Cancelando Rota...");
    envio.metodo = "PUT";
    envio.marcadores = {
        {":roteiro_integracao_ravex", QString::number(qint64(vidRetornoRoteirizador))}};
    envio.pendente = "Cancelamento da Roteirização Pendente";
    envio.falha = tr("Atenção! Falha no Cancelamento da Roteirização - ");
    // A cancellation creates nothing, so status 200 with `success` "true" is enough and the logged
    // id may be empty.
    envio.exigeId = false;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    const QString identificador = veiculo->toString();
    if (!concluirRavex(envio, troca, [&] {
            gravarLogIntegracao(recurso, 0, identificador, troca.resposta.texto, troca.envio,
                                troca.id, troca.resposta.statusCode, idApi);
        }))
        return false;
    // The orders follow only once the route's cancellation has been accepted and logged. If this
    // second request fails, the route stays cancelled at Ravex.
    return cancelarPedido(idApi, "cancelarPedido");
}

bool MonitoramentoViagens::cancelarPedido(int idApi, const QString& recurso) {
    const std::optional<QVariant> veiculo =
        veiculoDoRetornoRavex(vCodigoEmpresa, vidRetornoRoteirizador);
    EnvioRavex envio;
    envio.inicio = tr("Cancelando Pedidos...");
    envio.metodo = "PUT";
    envio.marcadores = {
        {":roteiro_integracao_ravex", QString::number(qint64(vidRetornoRoteirizador))}};
    envio.pendente = "Cancelamento da Roteirização Pendente";
    envio.falha = tr("Atenção! Falha na Atualização do Veículo - ");
    envio.exigeId = false;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    // Unlike cancelarRota, a missing vehicle does not stop this step; the log entry just gets an
    // empty identifier.
    const QString identificador = veiculo ? veiculo->toString() : QString();
    if (!concluirRavex(envio, troca, [&] {
            gravarLogIntegracao(recurso, 0, identificador, troca.resposta.texto, troca.envio,
                                troca.id, troca.resposta.statusCode, idApi);
        }))
        return false;
    // The only success line of the cancellation, written once both requests have gone through.
    exibirLog(tr("Roteirização Cancelada com sucesso..."), Cor::Verde);
    return true;
}

} // namespace monitoring
