// The services by monitoring letter. Each service folder defines its factory; a new service is
// its folder and one entry here.
#include "monitoring/Servico.h"

#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/ParametrosIntegracao.h"

namespace monitoring {

std::unique_ptr<Servico> criarServicoPathfind(MonitoramentoViagens& contexto);
std::unique_ptr<Servico> criarServicoTrafegus(MonitoramentoViagens& contexto);
std::unique_ptr<Servico> criarServicoRavex(MonitoramentoViagens& contexto);

namespace {

struct Registro {
    const char* letra;
    std::unique_ptr<Servico> (*criar)(MonitoramentoViagens&);
};

const Registro kServicos[] = {
    {"P", criarServicoPathfind},
    {"T", criarServicoTrafegus},
    {"X", criarServicoRavex},
};

} // namespace

std::unique_ptr<Servico> criarServico(const QString& letra, MonitoramentoViagens& contexto) {
    for (const Registro& registro : kServicos)
        if (letra == QLatin1String(registro.letra))
            return registro.criar(contexto);
    return nullptr;
}

void Servico::abrir() {
    ctx.abrirRomaneio();
}

std::optional<PedidoToken> Servico::pedidoToken(const ParametrosIntegracao& parametros) const {
    Q_UNUSED(parametros);
    return std::nullopt;
}

QList<int> Servico::estadosAlvo(const QString& rotulo, int antes) const {
    Q_UNUSED(rotulo);
    Q_UNUSED(antes);
    return {};
}

void Servico::EnviaCarga(int idApi) {
    Q_UNUSED(idApi);
}

void Servico::EnviaPedido(int idApi) {
    Q_UNUSED(idApi);
}

void Servico::ProcessaRetorno(int idApi) {
    Q_UNUSED(idApi);
}

void Servico::CancelaRota(int idApi) {
    Q_UNUSED(idApi);
}

} // namespace monitoring
