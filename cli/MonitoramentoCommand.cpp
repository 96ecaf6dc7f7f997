// roteirizacao monitoramento --romaneio N envia|resolve|cancela: a user action of the
// trip-monitoring window on a load manifest, printing each log line after its colour name;
// monitoramento --retorno ID cancela-rota: the cancellation of a route collected from Ravex.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/MonitoramentoViagens.h"
#include "shell/Erro.h"

namespace {

// Maps the command's word to the label that acionar takes. The comparison is exact, so "Envia" is
// refused, as is an empty word.
QString rotuloDaAcao(const QString& palavra) {
    if (palavra == "cancela-rota")
        return monitoring::acao::CancelaRota;
    if (palavra == "envia")
        return monitoring::acao::Envia;
    if (palavra == "resolve")
        return monitoring::acao::Resolve;
    if (palavra == "cancela")
        return monitoring::acao::Cancela;
    throw shell::Erro("Ação desconhecida (envia, resolve, cancela ou cancela-rota): " + palavra);
}

// Accepts whole numbers above zero: "12" gives 12.0, while "0", "-3", "1.5" and an empty text
// raise the error naming the option. Parsing as an integer first is what refuses fractions.
double numero(const QString& texto, const QString& opcao) {
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    if (!ok || valor <= 0)
        throw shell::Erro("Número inválido em --" + opcao + ": " + texto);
    return double(valor);
}

// "Cancela Rota" of a returned route of the session's company.
int cancelarRota(cli::Context& context) {
    if (context.options.count("romaneio"))
        throw shell::Erro("cancela-rota trabalha com --retorno, não com --romaneio.");
    cli::MonitoramentoDaEmpresa monitoramento(context.out, cli::Context::empresa());
    monitoramento.terminal.vidRetornoRoteirizador = numero(context.required("retorno"), "retorno");
    context.resumo.retorno = qint64(monitoramento.terminal.vidRetornoRoteirizador);
    const bool ok = monitoramento.terminal.acionar(monitoring::acao::CancelaRota);
    context.resumo.falhas << monitoramento.terminal.falhas();
    return ok ? 0 : 1;
}

int runMonitoramento(cli::Context& context) {
    const QString rotulo = rotuloDaAcao(context.words.value(0));
    if (rotulo == monitoring::acao::CancelaRota)
        return cancelarRota(context);
    if (context.options.count("retorno"))
        throw shell::Erro("--retorno serve só a cancela-rota.");
    const double romaneio = numero(context.required("romaneio"), "romaneio");
    const QString empresa = context.option("empresa");
    const int codigoEmpresa = empresa.isEmpty() ? monitoring::empresaDoRomaneio(romaneio)
                                                : int(numero(empresa, "empresa"));
    if (codigoEmpresa == 0)
        throw shell::Erro("Romaneio não encontrado: " + context.required("romaneio"));
    cli::MonitoramentoTerminal monitoramento(context.out);
    monitoramento.vCodigoEmpresa = codigoEmpresa;
    monitoramento.vSequencialRomaneio = romaneio;
    monitoramento.FormShow();
    context.resumo.romaneios << qint64(romaneio);
    const bool ok = monitoramento.acionar(rotulo);
    context.resumo.falhas << monitoramento.falhas();
    return ok ? 0 : 1;
}

const bool registered = cli::registerCommand(
    {"monitoramento",
     "monitoramento --romaneio N envia|resolve|cancela | monitoramento --retorno ID cancela-rota "
     "" + cli::kOpcoesResumo +
         "   ação do monitoramento de viagens (cancela: --sim no fim responde Sim)",
     runMonitoramento,
     "roteirizacao --db sqlite:demo/korva.db --empresa 4 monitoramento --romaneio 12 envia",
     shell::Tarefa::Monitoramento});

} // namespace
