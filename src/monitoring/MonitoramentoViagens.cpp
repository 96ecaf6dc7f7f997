#include "monitoring/MonitoramentoViagens.h"

#include "db/Dataset.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/Ravex.h"
#include "monitoring/Textos.h"
#include "shell/Interacao.h"

namespace monitoring {

QString nomeCor(Cor cor) {
    switch (cor) {
    case Cor::Preto:
        return "preto";
    case Cor::Vermelho:
        return "vermelho";
    case Cor::Verde:
        return "verde";
    case Cor::Destaque:
        return "destaque";
    }
    return {};
}

MonitoramentoViagens::MonitoramentoViagens()
    : ravex_(std::make_unique<DadosRavex>()), parametros_(std::make_unique<db::Dataset>()),
      romaneio_(std::make_unique<db::Dataset>()), ajudantes_(std::make_unique<db::Dataset>()),
      viagemTrafegus_(std::make_unique<db::Dataset>()) {}

MonitoramentoViagens::~MonitoramentoViagens() = default;

QString MonitoramentoViagens::layoutIntegracao() const {
    if (!parametros_->isOpen() || parametros_->isEmpty())
        return {};
    return parametros_->field("layout_integracao").toString().trimmed().toUpper();
}

QString MonitoramentoViagens::chave() const {
    return QString::number(qint64(vSequencialRomaneio));
}

void MonitoramentoViagens::FormShow() {
    abrirParametros(*parametros_, vCodigoEmpresa);
    const QString letra = layoutIntegracao();
    if (letra == "P")
        vIdApi = parametros_->field("id_api_carga_pathfind").toInt();
    else if (letra == "T")
        vIdApi = parametros_->field("id_api_carga_trafegus").toInt();
    else if (letra == "X")
        vIdApi = parametros_->field("id_api_ravex").toInt();
    if (letra != "X" || vForm == "Faturamento")
        abrirRomaneio();
    if (letra == "T")
        abrirDadosTrafegus();
}

void MonitoramentoViagens::abrirRomaneio() {
    monitoring::abrirRomaneio(*romaneio_, vCodigoEmpresa, vSequencialRomaneio);
}

namespace {

// The most of a line the log shows, its head and its tail (where a failure line says what went
// wrong): a peer's whole answer (a gateway's page, a dump) stays in the integration log's row.
constexpr int kCabecaLinha = 1500;
constexpr int kCaudaLinha = 500;

} // namespace

QString MonitoramentoViagens::linhaExibida(const QString& texto) const {
    const QString mascarado = mascararSegredos(texto, segredos_);
    const int omitidos = mascarado.size() - kCabecaLinha - kCaudaLinha;
    if (omitidos <= 0)
        return mascarado;
    return mascarado.left(kCabecaLinha) +
           tr(" [... %1 caracteres omitidos, o texto inteiro está no log de integração ...] ")
               .arg(omitidos) +
           mascarado.right(kCaudaLinha);
}

void MonitoramentoViagens::exibirLog(const QString& texto, Cor cor) {
    const LinhaLog linha{linhaExibida(texto), cor};
    if (cor == Cor::Vermelho)
        falhou_ = true;
    log_.append(linha);
    mostrarLinha(linha);
    shell::interacao().processEvents();
}

void MonitoramentoViagens::gravarLogIntegracao(const QString& recurso, int tipo,
                                               const QString& identificador, const QString& retorno,
                                               const QString& envio, const QString& chave,
                                               int statusCode, int idApi) {
    monitoring::gravarLogIntegracao(recurso, tipo, identificador,
                                    mascararSegredos(retorno, segredos_),
                                    mascararSegredos(envio, segredos_), chave, statusCode, idApi);
}

// ---------------------------------------------------------------------------------------------
// The button handler.

bool MonitoramentoViagens::acionar(const QString& rotulo) {
    if (rotulo == acao::Cancela &&
        !shell::interacao().confirm(tr("Atenção! Confirma o cancelamento?!")))
        return false;
    static const QList<QPair<QString, Acao>> acoes{
        {acao::Envia, &MonitoramentoViagens::OperacaoEnvia},
        {acao::Resolve, &MonitoramentoViagens::OperacaoResolve},
        {acao::Cancela, &MonitoramentoViagens::OperacaoCancela},
        {acao::EnviaCarga, &MonitoramentoViagens::OperacaoEnviaCarga},
        {acao::EnviaPedido, &MonitoramentoViagens::OperacaoEnviaPedido},
        {acao::ProcessaRetorno, &MonitoramentoViagens::OperacaoRoteirizadorRetorno},
        {acao::CancelaRota, &MonitoramentoViagens::OperacaoRoteirizadorCancelaRotas}};
    for (const auto& [nome, metodo] : acoes)
        if (nome == rotulo)
            return executarAcao(rotulo, metodo);
    return false;
}

namespace {

// The states an action on a Pathfind or Trafegus manifest aims at, from the state it starts in;
// none for the actions whose outcome their lines alone tell.
QList<int> estadosAlvo(const QString& letra, const QString& rotulo, int antes) {
    if (letra == "T") {
        if (rotulo == acao::Envia || rotulo == acao::Resolve)
            return {2};
        if (rotulo == acao::Cancela)
            return {3};
    } else if (letra == "P") {
        if (rotulo == acao::Envia)
            return {2, 3};
        if (rotulo == acao::Resolve)
            return {antes <= 1 ? 2 : 3};
        if (rotulo == acao::Cancela)
            return {0};
    }
    return {};
}

} // namespace

// The action's outcome: where the manifest has a monitoring state, whether the action left it in
// the state it aims at (a state it was already in counts only when no line failed); else whether
// no line failed.
bool MonitoramentoViagens::executarAcao(const QString& rotulo, Acao metodo) {
    actionButton = rotulo;
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    linhaDaFalha_.clear();
    falhou_ = false;
    const QString letra = layoutIntegracao();
    const bool comEstado = !estadosAlvo(letra, rotulo, 0).isEmpty();
    const int antes = comEstado ? statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio) : 0;
    try {
        (this->*metodo)(letra, vIdApi);
    } catch (const std::exception& erro) {
        registrarFalhaDaAcao(QString::fromUtf8(erro.what()));
    }
    if (!comEstado)
        return !falhou_;
    const int depois = statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio);
    return estadosAlvo(letra, rotulo, antes).contains(depois) && (depois != antes || !falhou_);
}

// The error that ended the action: in the log, and recorded with the failed exchange (the
// failure line that aborted it, which holds the answer or what went wrong, else the error).
void MonitoramentoViagens::registrarFalhaDaAcao(const QString& texto) {
    exibirLog(texto, Cor::Preto);
    vJsonRetorno = linhaDaFalha_.isEmpty() ? texto : linhaDaFalha_;
    falhou_ = true;
    registrarFalha(vJsonRetorno);
}

// The failed exchange (vIdentificador, vJsonEnvio, vStatusCode) in the integration log with
// `retorno`; one whose answer carried a success code is not recorded as concluded.
void MonitoramentoViagens::registrarFalha(const QString& retorno) {
    const bool codigoDeSucesso = vStatusCode >= 200 && vStatusCode <= 299;
    try {
        gravarLogIntegracao(recursoAtual_, 0, vIdentificador, retorno, vJsonEnvio, chave(),
                            codigoDeSucesso ? kStatusFalha : vStatusCode, vIdApi);
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Cor::Vermelho);
    }
}

// ---------------------------------------------------------------------------------------------
// The user actions.

void MonitoramentoViagens::OperacaoEnvia(const QString& letra, int idApi) {
    vErro = false;
    if (!ValidaParametrizacao(letra, idApi) || !Autenticacao(idApi, "Authenticate") || vErro)
        return;
    if (letra == "P") {
        exibirLog(tr("Integração Monitoramento de Viagens.."), Cor::Preto);
        if (ConfirmarCarregamento(idApi, "confirmarCarregamento"))
            LiberarViagem(idApi, "consultarliberacaoViagem");
    } else if (letra == "T") {
        enviarViagemTrafegus(idApi);
    } else if (letra == "X") {
        enviarViagemRavex(idApi);
    }
}

void MonitoramentoViagens::OperacaoResolve(const QString& letra, int idApi) {
    if (!ValidaParametrizacao(letra, idApi) || !Autenticacao(idApi, "Authenticate"))
        return;
    if (letra == "P") {
        if (estadoValidado_ == 1)
            LiberarViagem(idApi, "liberarViagem");
        else if (estadoValidado_ == 2)
            ConsultarLiberacaoViagem(idApi, "consultaliberacaoViagem");
    } else if (letra == "T" && estadoValidado_ == 1) {
        AtualizarViagem(idApi, "AtualizarViagem");
    }
}

void MonitoramentoViagens::OperacaoCancela(const QString& letra, int idApi) {
    if (!ValidaParametrizacao(letra, idApi) || !Autenticacao(idApi, "Authenticate"))
        return;
    if (letra == "P")
        ReverterLiberacaoViagem(idApi, "reverterliberacaoViagem");
    else if (letra == "T" && (estadoValidado_ == 1 || estadoValidado_ == 2))
        CancelarViagem(idApi, "cancelarViagem");
    else if (letra == "T" && estadoValidado_ == 0)
        exibirLog(tr("Atenção, viagem não enviada: nada a cancelar."), Cor::Vermelho);
    else if (letra == "X")
        cancelarViagemFaturada(idApi, "cancelarViagemFaturada");
}

// The Ravex actions of the console (and of the returned routes): only for a Ravex company.
bool MonitoramentoViagens::acaoRavex(const QString& letra, int idApi) {
    if (letra != "X") {
        exibirLog(tr("Atenção, a operação ") + actionButton +
                      tr(" é do Ravex e a empresa não usa o Ravex no monitoramento."),
                  Cor::Vermelho);
        return false;
    }
    return ValidaParametrizacao(letra, idApi) && Autenticacao(idApi, "Authenticate");
}

void MonitoramentoViagens::OperacaoEnviaCarga(const QString& letra, int idApi) {
    if (acaoRavex(letra, idApi))
        enviarCargaRavex(idApi);
}

void MonitoramentoViagens::OperacaoEnviaPedido(const QString& letra, int idApi) {
    if (acaoRavex(letra, idApi))
        enviarPedidoRavex(idApi);
}

void MonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString& letra, int idApi) {
    if (acaoRavex(letra, idApi))
        obterRotas(idApi, "obterRotas");
}

void MonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString& letra, int idApi) {
    if (acaoRavex(letra, idApi))
        cancelarRota(idApi, "cancelarRota");
}

} // namespace monitoring
