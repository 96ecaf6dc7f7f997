// The check of the company's monitoring parameters and of the trip's state before a user
// action. Its failures are log lines only: no log row is written.
#include "db/Dataset.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/Textos.h"

namespace monitoring {

namespace {

const char* const kApiNaoParametrizada =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique "
    "nos Parâmetros Comerciais, aba Sistema Monitoramento";
const char* const kPgrNaoParametrizado =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
    "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";

} // namespace

// The result is the constant false, so a check can return this call directly or assign it to its
// own result. An empty identificador leaves vIdentificador as it was, so an identifier set by an
// earlier failure survives a later one that has only a message.
bool MonitoramentoViagens::falhaValidacao(const QString& mensagem, const QString& identificador) {
    vStatusCode = kStatusFalha;
    vErro = true;
    if (!identificador.isEmpty())
        vIdentificador = identificador;
    exibirLog(mensagem, Cor::Vermelho);
    return false;
}

// Only null counts as missing: a stored 0 or an empty text passes. An invalid QVariant is null
// too, so a company with no parameter row fails in the same way as one with an empty column.
bool MonitoramentoViagens::validarApi(const QVariant& idApi) {
    if (!idApi.isNull())
        return true;
    return falhaValidacao(tr(kApiNaoParametrizada), "API não encontrada");
}

// A romaneio-driven action needs a romaneio of the company; Pathfind and Trafegus also need its
// rows (vehicle and orders) in Q_Romaneio.
bool MonitoramentoViagens::validarRomaneio(const QString& letra) {
    // Zero stands for an action without a romaneio, which passes before any query is made.
    if (vSequencialRomaneio == 0)
        return true;
    if (!romaneioDaEmpresa(vCodigoEmpresa, vSequencialRomaneio))
        return falhaValidacao(tr("Atenção, romaneio %1 não pertence à empresa %2.")
                                  .arg(chave(), QString::number(vCodigoEmpresa)));
    // The company check above holds for every letter; the others stop here and never open
    // Q_Romaneio.
    if (letra != "P" && letra != "T")
        return true;
    abrirRomaneio();
    const QString falta = faltaNoRomaneio();
    return falta.isEmpty() || falhaValidacao(falta);
}

// Why Q_Romaneio has no row: the romaneio's vehicle or its orders. Empty when it has rows.
QString MonitoramentoViagens::faltaNoRomaneio() {
    // Lets the method be called before anyone has opened the dataset; validarRomaneio has already
    // called abrirRomaneio.
    if (!romaneio_->isOpen())
        abrirRomaneio();
    if (!romaneio_->isEmpty())
        return {};
    // The vehicle is asked about first, so a romaneio lacking both vehicle and orders is reported
    // for its vehicle.
    if (!veiculoCadastrado(vCodigoEmpresa, vSequencialRomaneio))
        return tr("Atenção, romaneio %1 sem veículo cadastrado.").arg(chave());
    return tr("Atenção, romaneio %1 sem pedidos.").arg(chave());
}

// Only a romaneio failure returns at once. After it, several checks may fail in one call, each
// with its own log line, and vIdentificador keeps the last one given. A later check can only lower
// resultado, never turn false back into true.
bool MonitoramentoViagens::ValidaParametrizacao(const QString& letra, int idApi) {
    Q_UNUSED(idApi);
    if (!parametros_->isOpen())
        abrirParametros(*parametros_, vCodigoEmpresa);
    if (!validarRomaneio(letra))
        return false;
    // Without a parameter row the value is an invalid QVariant, which validarApi takes as null and
    // the PGR test as empty text.
    const auto parametro = [this](const char* campo) {
        return parametros_->isEmpty() ? QVariant() : parametros_->field(campo);
    };
    const int estado = statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio);
    // Stored before the state is judged, so it is set even when the action is refused; a romaneio
    // failure returns earlier and leaves the former value.
    estadoValidado_ = estado;
    const QString& a = actionButton;
    bool resultado = true;
    if (letra == "P") {
        if (!validarApi(parametro("id_api_carga_pathfind")))
            resultado = false;
        else if (estado != 3 && a == acao::Cancela)
            resultado = falhaValidacao(tr("Atenção viagem não liberada!"), "Viagem não liberada");
    } else if (letra == "X") {
        resultado = validarApi(parametro("id_api_ravex"));
    } else if (letra == "T") {
        // The PGR code is looked at only when the API id exists, so at most one of these two is
        // logged.
        if (!validarApi(parametro("id_api_carga_trafegus")))
            resultado = false;
        else if (parametro("codigo_pgr_padrao").toString().trimmed().isEmpty())
            resultado =
                falhaValidacao(tr(kPgrNaoParametrizado), "Código PGR Padrão não encontrada");
        // Not an else branch: the state is judged even after a parameter failure.
        if (estado == 1 && a == acao::Envia)
            resultado = falhaValidacao(tr("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (estado == 3 && a == acao::Cancela)
            resultado = falhaValidacao(tr("Atenção, Viagem Cancelada"));
    }
    if (letra == "P" || letra == "T") {
        const bool p = letra == "P";
        if (estado == 0 && a == acao::Resolve)
            resultado = falhaValidacao(tr("Atenção, viagem não enviada, utilize o botão Envia"));
        // State 3 is read by letter: released for P, where Cancela requires it, but cancelled for
        // T, where Cancela is refused.
        if (estado == 3 && (a == acao::Envia || a == acao::Resolve))
            resultado = falhaValidacao(p ? tr("Viagem Liberada") : tr("Atenção Viagem Cancelada"));
        if (estado == 2 && a == acao::Envia)
            resultado = falhaValidacao(p ? tr("Viagem em Liberação, utilize a opção Resolve")
                                         : tr("Atenção Viagem Enviada!"));
    }
    // The call stands left of && so that it runs, and logs, even when resultado is already false.
    if (letra == "P")
        resultado = validarPedidosPathfind() && resultado;
    return resultado;
}

// Every order of a Pathfind romaneio needs its route id, and some order a point of interest.
bool MonitoramentoViagens::validarPedidosPathfind() {
    const QString pedido = pedidoSemRotaMonitoramento(vCodigoEmpresa, vSequencialRomaneio);
    if (!pedido.isEmpty())
        return falhaValidacao(tr("Atenção, pedido ") + pedido +
                                  tr(" não possui id de monitoramento informado "),
                              "Pedido sem id de monitoramento");
    db::Dataset pois;
    abrirPoisDaRota(pois, vCodigoEmpresa, vSequencialRomaneio);
    if (pois.isEmpty())
        return falhaValidacao(tr("Atenção, pedido ") + pedido +
                                  tr(" não possui poi de monitoramento informado "),
                              "Pedido sem poi de monitoramento");
    return true;
}

} // namespace monitoring
