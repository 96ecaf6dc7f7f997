// The frame's side of Ravex: what the window opens, the checks, the login and the user actions.
#include "monitoring/ravex/ServicoRavex.h"

#include "monitoring/ParametrosIntegracao.h"

#include <QUrl>

namespace monitoring {

std::unique_ptr<Servico> criarServicoRavex(MonitoramentoViagens& contexto) {
    return std::make_unique<ServicoRavex>(contexto);
}

// The romaneio only for a billed trip: the console's actions work without one.
void ServicoRavex::abrir() {
    if (ctx.vForm == "Faturamento")
        ctx.abrirRomaneio();
}

bool ServicoRavex::validar(int estado) {
    Q_UNUSED(estado);
    return ctx.validarApi(campoIdApi());
}

// The login: a password grant, the credentials form-encoded; nothing of them in the log row.
std::optional<PedidoToken> ServicoRavex::pedidoToken(const ParametrosIntegracao& p) const {
    const auto codificado = [](const QString& valor) { return QUrl::toPercentEncoding(valor); };
    PedidoToken pedido;
    pedido.requisicao.endereco = p.recurso;
    pedido.requisicao.metodo = "POST";
    pedido.requisicao.corpo = "password=" + codificado(p.senha) +
                              "&username=" + codificado(p.usuario) + "&grant_type=password";
    pedido.requisicao.tipoConteudo = "application/x-www-form-urlencoded";
    pedido.textoRegistrado = "{}";
    pedido.membro = "access_token";
    return pedido;
}

void ServicoRavex::Envia(int idApi) {
    enviarViagemRavex(idApi);
}

void ServicoRavex::Resolve(int idApi) {
    Q_UNUSED(idApi);
}

void ServicoRavex::Cancela(int idApi) {
    cancelarViagemFaturada(idApi, "cancelarViagemFaturada");
}

void ServicoRavex::EnviaCarga(int idApi) {
    enviarCargaRavex(idApi);
}

void ServicoRavex::EnviaPedido(int idApi) {
    enviarPedidoRavex(idApi);
}

void ServicoRavex::ProcessaRetorno(int idApi) {
    obterRotas(idApi, "obterRotas");
}

void ServicoRavex::CancelaRota(int idApi) {
    cancelarRota(idApi, "cancelarRota");
}

} // namespace monitoring
