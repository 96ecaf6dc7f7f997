#include "monitoring/MonitoramentoViagens.h"

#include "db/Dataset.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/LogIntegracao.h"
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
    : parametros_(std::make_unique<db::Dataset>()), romaneio_(std::make_unique<db::Dataset>()) {}

MonitoramentoViagens::~MonitoramentoViagens() = default;

QString MonitoramentoViagens::layoutIntegracao() const {
    if (!parametros_->isOpen() || parametros_->isEmpty())
        return {};
    return parametros_->field("layout_integracao").toString().trimmed().toUpper();
}

Servico* MonitoramentoViagens::servico() {
    const QString letra = layoutIntegracao();
    if (!servico_ || letra != letraServico_) {
        servico_ = criarServico(letra, *this);
        letraServico_ = letra;
    }
    return servico_.get();
}

QString MonitoramentoViagens::chave() const {
    return QString::number(qint64(vSequencialRomaneio));
}

void MonitoramentoViagens::FormShow() {
    abrirParametros(*parametros_, vCodigoEmpresa);
    Servico* s = servico();
    if (!s) {
        abrirRomaneio();
        return;
    }
    vIdApi = parametros_->field(s->campoIdApi()).toInt();
    s->abrir();
}

void MonitoramentoViagens::abrirRomaneio() {
    monitoring::abrirRomaneio(*romaneio_, vCodigoEmpresa, vSequencialRomaneio);
}

void MonitoramentoViagens::gravarEstado(int estado) {
    gravarStatusMonitoramento(vSequencialRomaneio, estado);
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

// A resource the action has read is written with its id (one round trip to a server); another
// is looked up first.
void MonitoramentoViagens::gravarLogIntegracao(const QString& recurso, int tipo,
                                               const QString& identificador, const QString& retorno,
                                               const QString& envio, const QString& chave,
                                               int statusCode, int idApi) {
    const RegistroLog registro{tipo,
                               identificador,
                               mascararSegredos(retorno, segredos_),
                               mascararSegredos(envio, segredos_),
                               chave,
                               statusCode};
    if (const std::optional<ParametrosIntegracao> lido =
            recursosLidos_.value({idApi, recurso.toUpper()}))
        monitoring::gravarLogIntegracao(lido->id_integracao_recurso, recurso, registro);
    else
        monitoring::gravarLogIntegracao(recurso, tipo, identificador, registro.retorno,
                                        registro.envio, chave, statusCode, idApi);
}

void MonitoramentoViagens::enfileirarLogIntegracao(db::Pipeline& fila, qint64 idRecurso,
                                                   const QString& recurso, RegistroLog registro) {
    registro.retorno = mascararSegredos(registro.retorno, segredos_);
    registro.envio = mascararSegredos(registro.envio, segredos_);
    monitoring::enfileirarLogIntegracao(fila, idRecurso, recurso, registro);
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

// The action's outcome: where the manifest has a monitoring state, whether the action left it in
// the state it aims at (a state it was already in counts only when no line failed); else whether
// no line failed.
bool MonitoramentoViagens::executarAcao(const QString& rotulo, Acao metodo) {
    actionButton = rotulo;
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    linhaDaFalha_.clear();
    recursosLidos_.clear();
    contasLidas_.clear();
    falhou_ = false;
    const auto estadosAlvo = [this, &rotulo](int antes) {
        const Servico* s = servico();
        return s ? s->estadosAlvo(rotulo, antes) : QList<int>();
    };
    const bool comEstado = !estadosAlvo(0).isEmpty();
    const int antes = comEstado ? statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio) : 0;
    try {
        (this->*metodo)(vIdApi);
    } catch (const std::exception& erro) {
        registrarFalhaDaAcao(QString::fromUtf8(erro.what()));
    }
    if (!comEstado)
        return !falhou_;
    const int depois = statusMonitoramento(vCodigoEmpresa, vSequencialRomaneio);
    return estadosAlvo(antes).contains(depois) && (depois != antes || !falhou_);
}

// The error that ended the action: in the log, and recorded with the failed exchange (the
// failure line that aborted it, which holds the answer or what went wrong, else the error).
void MonitoramentoViagens::registrarFalhaDaAcao(const QString& texto) {
    exibirLog(texto, Cor::Preto);
    vJsonRetorno = linhaDaFalha_.isEmpty() ? texto : linhaDaFalha_;
    registrarFalha(vJsonRetorno);
}

// The failed exchange (vIdentificador, vJsonEnvio, vStatusCode) in the integration log with
// `retorno`; one whose answer carried a success code is not recorded as concluded.
void MonitoramentoViagens::registrarFalha(const QString& retorno) {
    falhou_ = true;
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

void MonitoramentoViagens::OperacaoEnvia(int idApi) {
    vErro = false;
    if (!ValidaParametrizacao(idApi) || !Autenticacao(idApi, "Authenticate") || vErro)
        return;
    if (Servico* s = servico())
        s->Envia(idApi);
}

void MonitoramentoViagens::OperacaoResolve(int idApi) {
    if (!ValidaParametrizacao(idApi) || !Autenticacao(idApi, "Authenticate"))
        return;
    if (Servico* s = servico())
        s->Resolve(idApi);
}

void MonitoramentoViagens::OperacaoCancela(int idApi) {
    if (!ValidaParametrizacao(idApi) || !Autenticacao(idApi, "Authenticate"))
        return;
    if (Servico* s = servico())
        s->Cancela(idApi);
}

// The route planner's actions of the console (and of the returned routes): only for a company
// whose monitoring service has them.
bool MonitoramentoViagens::acaoDoRoteirizador(int idApi) {
    const Servico* s = servico();
    if (!s || !s->temAcoesDoRoteirizador()) {
        exibirLog(tr("Atenção, a operação ") + actionButton +
                      tr(" é do Ravex e a empresa não usa o Ravex no monitoramento."),
                  Cor::Vermelho);
        return false;
    }
    return ValidaParametrizacao(idApi) && Autenticacao(idApi, "Authenticate");
}

void MonitoramentoViagens::OperacaoEnviaCarga(int idApi) {
    if (acaoDoRoteirizador(idApi))
        servico()->EnviaCarga(idApi);
}

void MonitoramentoViagens::OperacaoEnviaPedido(int idApi) {
    if (acaoDoRoteirizador(idApi))
        servico()->EnviaPedido(idApi);
}

void MonitoramentoViagens::OperacaoRoteirizadorRetorno(int idApi) {
    if (acaoDoRoteirizador(idApi))
        servico()->ProcessaRetorno(idApi);
}

void MonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(int idApi) {
    if (acaoDoRoteirizador(idApi))
        servico()->CancelaRota(idApi);
}

} // namespace monitoring
