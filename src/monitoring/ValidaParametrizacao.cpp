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

// The service's API account among the company's parameters.
bool MonitoramentoViagens::validarApi(const char* campo) {
    if (!parametros_->isEmpty() && !parametros_->field(campo).isNull())
        return true;
    return falhaValidacao(tr(kApiNaoParametrizada), "API não encontrada");
}

// A romaneio-driven action needs a romaneio of the company; some services also need its rows
// (vehicle and orders) in Q_Romaneio.
bool MonitoramentoViagens::validarRomaneio() {
    if (vSequencialRomaneio == 0)
        return true;
    if (!romaneioDaEmpresa(vCodigoEmpresa, vSequencialRomaneio))
        return falhaValidacao(tr("Atenção, romaneio %1 não pertence à empresa %2.")
                                  .arg(chave(), QString::number(vCodigoEmpresa)));
    const Servico* s = servico();
    if (!s || !s->exigeLinhasDoRomaneio())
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

bool MonitoramentoViagens::ValidaParametrizacao(int idApi) {
    Q_UNUSED(idApi);
    if (!parametros_->isOpen())
        abrirParametros(*parametros_, vCodigoEmpresa);
    if (!validarRomaneio())
        return false;
    const int estado = statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio);
    estadoValidado_ = estado;
    Servico* s = servico();
    return !s || s->validar(estado);
}

// A trip not sent cannot be resolved; a finished one neither sent nor resolved; one under way
// not sent again. Every check that fails writes its line.
bool MonitoramentoViagens::validarEstados(int estado, const QString& finalizada,
                                          const QString& emCurso) {
    const QString& a = actionButton;
    bool resultado = true;
    if (estado == 0 && a == acao::Resolve)
        resultado = falhaValidacao(tr("Atenção, viagem não enviada, utilize o botão Envia"));
    if (estado == 3 && (a == acao::Envia || a == acao::Resolve))
        resultado = falhaValidacao(finalizada);
    if (estado == 2 && a == acao::Envia)
        resultado = falhaValidacao(emCurso);
    return resultado;
}

} // namespace monitoring
