#include "monitoring/ravex/EnviaCargaRavex.h"

#include "monitoring/MonitoramentoViagens.h"

namespace monitoring {

bool enviarVeiculosRavex(MonitoramentoViagens& monitoramento, const QList<qint64>& veiculos) {
    bool todos = true;
    for (const qint64 veiculo : veiculos) {
        monitoramento.vCodigoVeiculo = veiculo;
        todos = monitoramento.acionar(acao::EnviaCarga) && todos;
    }
    return todos;
}

} // namespace monitoring
