// The console's hand-over to the trip-monitoring window, for companies whose planner is
// Ravex 2.0: the window opens without its romaneio and operations panels, runs one operation
// while visible, and then stays open modally for the person to read its log.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "db/Dataset.h"
#include "monitoring/ravex/EnviaCargaRavex.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"
#include "shell/Interacao.h"

#include <functional>
#include <memory>

namespace {

using Operacao = std::function<void(TF_IntegracaoMonitoramentoViagens&)>;

// The opener contract of the console-driven runs.
void abrirMonitoramento(TF_IntegracaoPedidosRoteirizacao& console, double sequencialPedido,
                        const Operacao& operacao) {
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela(
        new TF_IntegracaoMonitoramentoViagens(&console));
    janela->vCodigoEmpresa = console.codigoEmpresa();
    janela->vSequencialPedido = sequencialPedido;
    janela->pnlRomaneio->hide();
    janela->pnlOperacoes->hide();
    janela->show();
    operacao(*janela);
    janela->hide();
    shell::interacao().showModal(janela.get());
}

double pedidoAtual(const db::Dataset* pedidos) {
    if (!pedidos || !pedidos->isOpen() || pedidos->eof())
        return 0;
    return pedidos->field("SEQUENCIAL_PEDIDO").toDouble();
}

} // namespace

void TF_IntegracaoPedidosRoteirizacao::enviarPedidosMonitoramento() {
    abrirMonitoramento(*this, pedidoAtual(Q_Pedidos),
                       [](TF_IntegracaoMonitoramentoViagens& j) { j.btnEnviaPedidosClick(); });
    B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::processarRetornoMonitoramento() {
    abrirMonitoramento(*this, pedidoAtual(Q_Pedidos),
                       [](TF_IntegracaoMonitoramentoViagens& j) { j.btnProcessaRetornoClick(); });
    B_LocalizarClick();
}

// "Envia Carga" for each given vehicle of the initial load, in turn.
bool TF_IntegracaoPedidosRoteirizacao::enviarVeiculosMonitoramento(const QList<qint64>& veiculos) {
    bool enviados = false;
    abrirMonitoramento(*this, 0, [&](TF_IntegracaoMonitoramentoViagens& j) {
        enviados = monitoring::enviarVeiculosRavex(j, veiculos);
    });
    return enviados;
}
