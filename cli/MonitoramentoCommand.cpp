// roteirizacao monitoramento --romaneio N envia|resolve|cancela: a user action of the
// trip-monitoring window on a load manifest, printing each log line after its colour name.
#include "Command.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/MonitoramentoViagens.h"
#include "shell/Erro.h"

namespace {

class MonitoramentoTerminal : public monitoring::MonitoramentoViagens {
  public:
    explicit MonitoramentoTerminal(QTextStream& out) : out_(out) {}

  protected:
    void mostrarLinha(const monitoring::LinhaLog& linha) override {
        out_ << "[" << monitoring::nomeCor(linha.cor) << "] " << linha.texto << "\n";
        out_.flush();
    }

  private:
    QTextStream& out_;
};

QString rotuloDaAcao(const QString& palavra) {
    if (palavra == "envia")
        return monitoring::acao::Envia;
    if (palavra == "resolve")
        return monitoring::acao::Resolve;
    if (palavra == "cancela")
        return monitoring::acao::Cancela;
    throw shell::Erro("Ação desconhecida (envia, resolve ou cancela): " + palavra);
}

double numero(const QString& texto, const QString& opcao) {
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    if (!ok || valor <= 0)
        throw shell::Erro("Número inválido em --" + opcao + ": " + texto);
    return double(valor);
}

int runMonitoramento(cli::Context& context) {
    const QString rotulo = rotuloDaAcao(context.words.value(0));
    const double romaneio = numero(context.required("romaneio"), "romaneio");
    const QString empresa = context.option("empresa");
    const int codigoEmpresa = empresa.isEmpty() ? monitoring::empresaDoRomaneio(romaneio)
                                                : int(numero(empresa, "empresa"));
    if (codigoEmpresa == 0)
        throw shell::Erro("Romaneio não encontrado: " + context.required("romaneio"));
    MonitoramentoTerminal monitoramento(context.out);
    monitoramento.vCodigoEmpresa = codigoEmpresa;
    monitoramento.vSequencialRomaneio = romaneio;
    monitoramento.FormShow();
    return monitoramento.acionar(rotulo) ? 0 : 1;
}

const bool registered = cli::registerCommand(
    {"monitoramento",
     "monitoramento --romaneio N envia|resolve|cancela   ação do monitoramento de viagens "
     "(cancela: --sim no fim responde Sim)",
     runMonitoramento,
     "roteirizacao --db sqlite:demo/korva.db --empresa 4 monitoramento --romaneio 12 envia"});

} // namespace
