// The Pathfind service operations: confirming the loading of a romaneio's route, requesting,
// querying and reverting the trip's release. They move status_monitoramento through 1, 2, 3
// and back to 0.
#include "db/Dataset.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/Textos.h"
#include "shell/Erro.h"

#include <QUrl>

namespace monitoring {

namespace {

const QString kApenasUrl = "Apenas url: ";

// Without a JSON object or a status member the result is empty, which matches neither "DONE" nor
// "REVERTED".
QString statusDaResposta(const RespostaServico& resposta) {
    if (!resposta.objeto || !resposta.objeto->contains("status"))
        return {};
    return textoDoValor(resposta.objeto->at("status"));
}

// Success test of the query and the revert: they go by a status member in the answer and compare
// no particular HTTP code, unlike the confirmation (200) and the release (202).
bool temStatus(const RespostaServico& resposta) {
    return !resposta.falhou() && resposta.objeto && resposta.objeto->contains("status");
}

} // namespace

// The resource address with every ":idRoute" replaced by the route of the romaneio's first
// order (percent-encoded: the id cannot change the address beyond its own place). A romaneio
// without rows has no route to name.
QString MonitoramentoViagens::enderecoDaRota() {
    // The check comes before row 0 is read. Its exception leaves the calling operation before any
    // request is sent, because the callers build the address outside their try blocks.
    if (const QString falta = faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    const QString rota = romaneio_->value(0, "rota_monitoramento_id").toString();
    // replace() edits in place, so it works on a copy and enderecoRecurso_ keeps its placeholder.
    // A route id "12/7" goes in as "12%2F7" and stays a single path segment.
    QString endereco = enderecoRecurso_;
    return endereco.replace(":idRoute", QString::fromLatin1(QUrl::toPercentEncoding(rota)));
}

void MonitoramentoViagens::gravarEstado(int estado) {
    gravarStatusMonitoramento(vSequencialRomaneio, estado);
}

// Builds a list holding one object, with the route id taken from the first row and one point per
// row, all as strings. Route 45 with points A and B gives [{"idRoute":"45","pois":["A","B"]}];
// without rows it gives an empty id and an empty list.
QByteArray MonitoramentoViagens::corpoConfirmacao() const {
    db::Dataset pois;
    abrirPoisDaRota(pois, vCodigoEmpresa, vSequencialRomaneio);
    Json objeto = Json::object();
    objeto["idRoute"] =
        pois.isEmpty() ? "" : pois.value(0, "rota_monitoramento_id").toString().toStdString();
    Json lista = Json::array();
    for (int linha = 0; linha < pois.recordCount(); ++linha)
        lista.push_back(pois.value(linha, "rota_monitoramento_poi").toString().toStdString());
    objeto["pois"] = lista;
    return "[" + QByteArray::fromStdString(objeto.dump()) + "]";
}

// Sends the route's points and moves the romaneio to state 1. Failures go through falhar, which
// never returns, so the code after each check runs only on success.
bool MonitoramentoViagens::ConfirmarCarregamento(int idApi, const QString& recurso) {
    exibirLog(tr("Enviando Carregamento dos Pedidos"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const QByteArray corpo = corpoConfirmacao();
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = cliente_.executar({enderecoRecurso_, "POST", corpo});
    const QString falhaTexto = tr("Atenção! Falha na Confirmação do Carregamento de Pedidos - ");
    const QString identificador = "Confirmação de Careregamento Pendente";
    // Only 200 counts as confirmed; another success code such as 201 also ends in falhar.
    if (resposta.falhou() || resposta.statusCode != 200)
        falhar(resposta.statusCode, envio, identificador,
               falhaTexto + resposta.textoOuFalha() + tr(", verique no console de integração"));
    // The state is written only once the service has answered 200. An error while storing the
    // state or the log record ends the action like a failed exchange, with the same request and
    // identifier.
    try {
        vStatusCode = 200;
        gravarEstado(1);
        gravarLogIntegracao(recurso, 0, "Confirmação de Careregamento Concluído", resposta.texto,
                            envio, chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        falhar(resposta.statusCode, envio, identificador,
               falhaTexto + QString::fromUtf8(erro.what()));
    }
    exibirLog(tr("Carregamento de Pedidos confirmado"), Cor::Verde);
    return true;
}

// Asks for the release of the trip and moves the romaneio to state 2. The route travels in the
// address, so the body is an empty JSON object and failures record the address as the request.
bool MonitoramentoViagens::LiberarViagem(int idApi, const QString& recurso) {
    exibirLog(tr("Enviando Liberação de Viagem"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = cliente_.executar({endereco, "POST", "{}"});
    const QString falhaTexto = tr("Atenção! Falha na Liberação da Viagem - ");
    const QString identificador = "Liberação de Viagem Pendente";
    // HTTP 202 means accepted but not yet completed, so this step stores the intermediate state 2
    // and leaves state 3 to ConsultarLiberacaoViagem.
    if (resposta.falhou() || resposta.statusCode != 202)
        falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
               falhaTexto + resposta.textoOuFalha());
    try {
        vStatusCode = 202;
        gravarEstado(2);
        exibirLog(tr("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
                     "Viagem foi Liberada pelo sistema de monitoramento"),
                  Cor::Destaque);
        gravarLogIntegracao(recurso, 0, "Liberação de Viagem Concluído", resposta.texto, endereco,
                            chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
               falhaTexto + QString::fromUtf8(erro.what()));
    }
    return true;
}

// Asks how the requested release stands and moves the romaneio to state 3 once the service reports
// "DONE".
bool MonitoramentoViagens::ConsultarLiberacaoViagem(int idApi, const QString& recurso) {
    exibirLog(tr("Consultando Liberação de Viagem"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = cliente_.executar({endereco, "GET", "{}"});
    const QString identificador = "Processo de Liberação de Viagem Pendente";
    const QString falhaTexto = tr("Atenção! Falha na Liberação da Viagem - ");
    if (!temStatus(resposta))
        falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
               falhaTexto + resposta.textoOuFalha());
    // Any other status means the release is still pending, not failed: the state stays as it is,
    // no exchange is recorded, and the result is true so the query can be repeated later.
    if (statusDaResposta(resposta) != "DONE") {
        exibirLog(tr("Processo de Liberação Viagem pendente no Pathfind"), Cor::Destaque);
        return true;
    }
    try {
        vStatusCode = resposta.statusCode;
        gravarEstado(3);
        exibirLog(tr("Processo de Liberação de Viagem Concluído"), Cor::Verde);
        gravarLogIntegracao(recurso, 0, "Processo de Liberação de Viagem Concluído", resposta.texto,
                            endereco, chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        falhar(resposta.statusCode, kApenasUrl + endereco, identificador,
               falhaTexto + QString::fromUtf8(erro.what()));
    }
    return true;
}

// Takes back the release and returns the romaneio to state 0. Unlike the other three operations, a
// failed exchange does not abort through falhar: it is recorded here and reported as false. A
// failing resource check or a romaneio without rows can still leave by exception.
bool MonitoramentoViagens::ReverterLiberacaoViagem(int idApi, const QString& recurso) {
    exibirLog(tr("Cancelando Liberação de Viagem"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    const QString endereco = enderecoDaRota();
    const RespostaServico resposta = cliente_.executar({endereco, "POST", "{}"});
    // A revert refused or failed is recorded with its line; the state stays.
    const auto registrar = [&](const QString& linha) {
        // registrarFalha receives only the line, so the code, request and identifier of this
        // exchange are put in the shared fields before it is called.
        vStatusCode = resposta.statusCode;
        vJsonEnvio = kApenasUrl + endereco;
        vIdentificador = "Processo de Cancelamento da Liberação de Viagem Pendente";
        exibirLog(linha, Cor::Vermelho);
        registrarFalha(linha);
    };
    const auto falha = [&](const QString& texto) {
        registrar(tr("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + texto);
        return false;
    };
    if (!temStatus(resposta))
        return falha(resposta.textoOuFalha());
    // An answer with another status is recorded with its code and raw text, for example
    // "statuscode: 200 error: " followed by the answer. It returns true, while an answer without a
    // status returns false; in both cases the state is not touched.
    if (statusDaResposta(resposta) != "REVERTED") {
        registrar("statuscode: " + QString::number(resposta.statusCode) +
                  " error: " + resposta.texto);
        return true;
    }
    // State 0 is stored only after "REVERTED". An error while storing or logging takes the same
    // path as a failed exchange and returns false instead of aborting.
    try {
        vStatusCode = resposta.statusCode;
        gravarEstado(0);
        exibirLog(tr("Liberação de Viagem Cancelada"), Cor::Verde);
        gravarLogIntegracao(recurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído",
                            resposta.texto, endereco, chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        return falha(QString::fromUtf8(erro.what()));
    }
    return true;
}

} // namespace monitoring
