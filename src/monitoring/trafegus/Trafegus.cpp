// Trafegus over the exchange frame: the datasets the window opens, the checks, the target states
// and the user actions; the "Envia" chain and the trip's insert, effecting and cancelling.
#include "monitoring/trafegus/ServicoTrafegus.h"

#include "monitoring/LogIntegracao.h"
#include "monitoring/Textos.h"
#include "monitoring/trafegus/ConsultasTrafegus.h"
#include "monitoring/trafegus/RespostaTrafegus.h"
#include "monitoring/trafegus/ViagemTrafegus.h"

#include <QDateTime>

namespace monitoring {

namespace {

const char* const kPgrNaoParametrizado =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
    "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";

} // namespace

std::unique_ptr<Servico> criarServicoTrafegus(MonitoramentoViagens& contexto) {
    return std::make_unique<ServicoTrafegus>(contexto);
}

// ---------------------------------------------------------------------------------------------
// The frame's side: datasets, checks, target states and the user actions.

void ServicoTrafegus::abrir() {
    ctx.abrirRomaneio();
    abrirDadosTrafegus();
}

bool ServicoTrafegus::validar(int estado) {
    const QString& a = ctx.actionButton;
    bool resultado = true;
    if (!ctx.validarApi(campoIdApi()))
        resultado = false;
    else if (ctx.Q_Parametros()->field("codigo_pgr_padrao").toString().trimmed().isEmpty())
        resultado =
            ctx.falhaValidacao(tr(kPgrNaoParametrizado), "Código PGR Padrão não encontrada");
    if (estado == 1 && a == acao::Envia)
        resultado = ctx.falhaValidacao(tr("Atenção Viagem Agendada, utilize a opção resolve!"));
    if (estado == 3 && a == acao::Cancela)
        resultado = ctx.falhaValidacao(tr("Atenção, Viagem Cancelada"));
    return ctx.validarEstados(estado, tr("Atenção Viagem Cancelada"),
                              tr("Atenção Viagem Enviada!")) &&
           resultado;
}

QList<int> ServicoTrafegus::estadosAlvo(const QString& rotulo, int antes) const {
    Q_UNUSED(antes);
    if (rotulo == acao::Envia || rotulo == acao::Resolve)
        return {2};
    if (rotulo == acao::Cancela)
        return {3};
    return {};
}

void ServicoTrafegus::Envia(int idApi) {
    enviarViagemTrafegus(idApi);
}

void ServicoTrafegus::Resolve(int idApi) {
    if (ctx.estadoValidado() == 1)
        AtualizarViagem(idApi, "AtualizarViagem");
}

void ServicoTrafegus::Cancela(int idApi) {
    const int estado = ctx.estadoValidado();
    if (estado == 1 || estado == 2)
        CancelarViagem(idApi, "cancelarViagem");
    else if (estado == 0)
        ctx.exibirLog(tr("Atenção, viagem não enviada: nada a cancelar."), Cor::Vermelho);
}

void ServicoTrafegus::abrirDadosTrafegus() {
    abrirAjudantesRomaneio(ajudantes_, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    abrirViagemTrafegus(viagem_, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
}

int ServicoTrafegus::ajudanteComDocumento() const {
    if (ajudantes_.isEmpty() || ajudantes_.value(0, "possui_entregador").toInt() != 1)
        return -1;
    if (!documentoTrafegus(ajudantes_.value(0, "cpf_cnpj_entregador")).isEmpty())
        return 1;
    if (!documentoTrafegus(ajudantes_.value(0, "cpf_cnpj_entregador2")).isEmpty())
        return 2;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// "Envia": each step only while the previous ones went through and no refusal ended the chain.

void ServicoTrafegus::enviarViagemTrafegus(int idApi) {
    abrirDadosTrafegus();
    const auto segue = [this](bool resultado) { return resultado && !ctx.vErro; };
    if (!segue(BuscarVeiculoTrafegus(idApi, "BuscarVeiculo")) ||
        !segue(BuscarMotorista(idApi, "BuscarMotorista")))
        return;
    if (ajudanteComDocumento() > 0 && !segue(BuscarAjudante(idApi, "BuscarAjudante")))
        return;
    if (!segue(BuscarTransportador(idApi, "BuscarTransportador")) ||
        !segue(InserirViagem(idApi, "InserirViagem")))
        return;
    AtualizarViagem(idApi, "AtualizarViagem");
}

// ---------------------------------------------------------------------------------------------
// The trip.

bool ServicoTrafegus::InserirViagem(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Enviando Viagem"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    ctx.abrirRomaneio();
    abrirDadosTrafegus();
    const QString identificador = "InserirViagem Romaneio: " + ctx.chave();
    const QString polyline = ctx.Q_Romaneio()->isEmpty()
                                 ? QString()
                                 : ctx.Q_Romaneio()->value(0, "polyline_roteirizador").toString();
    const QByteArray corpo =
        QByteArray::fromStdString(corpoViagemTrafegus(ctx.vCodigoEmpresa, ctx.vSequencialRomaneio,
                                                      polyline, QDateTime::currentDateTime())
                                      .dump(2));
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = trocarTrafegus(ctx.enderecoRecurso(), "POST", corpo);
    const QString falhaTexto = tr("Atenção! Falha no Envio de Viagem - ");
    if (resposta.falhou() || !resposta.objeto || !erroEmLista(resposta))
        ctx.falhar(resposta.statusCode, envio, identificador,
                   falhaTexto + resposta.textoOuFalha() + tr(kVerifiqueTrafegus));
    const QString codigo = membroTrafegus(resposta, "cod_viagem");
    if (codigo.isEmpty()) {
        ctx.exibirLog(textoDoErro(resposta), Cor::Vermelho);
        ctx.vErro = true;
        ctx.gravarLogIntegracao(recurso, 0, identificador, resposta.texto, envio, ctx.chave(),
                                kStatusFalha, idApi);
        return false;
    }
    try {
        ctx.vStatusCode = resposta.statusCode;
        gravarViagemTrafegus(ctx.vSequencialRomaneio, codigoTrafegus(codigo));
        ctx.gravarLogIntegracao(recurso, 0, identificador, resposta.texto, envio, ctx.chave(),
                                resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        ctx.falhar(resposta.statusCode, envio, identificador,
                   falhaTexto + QString::fromUtf8(erro.what()) + tr(kVerifiqueTrafegus));
    }
    ctx.exibirLog(tr("Viagem enviado com sucesso!"), Cor::Verde);
    return true;
}

bool ServicoTrafegus::AtualizarViagem(int idApi, const QString& recurso) {
    return mudarViagemTrafegus(idApi, recurso,
                               {"Efetivando Viagem", 1, 2, "Viagem Efetivada com sucesso!",
                                "Efetivando viagem", "Atenção! Falha na efetivação da viagem - ",
                                true, true});
}

bool ServicoTrafegus::CancelarViagem(int idApi, const QString& recurso) {
    return mudarViagemTrafegus(idApi, recurso,
                               {"CancelarViagem", 2, 3, "Viagem Cancelada com sucesso!",
                                "Cancelamento viagem",
                                "Atenção! Falha no cancelamento da viagem - ", false, false});
}

} // namespace monitoring
