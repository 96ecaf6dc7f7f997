#pragma once

#include <QList>

namespace monitoring {

class MonitoramentoViagens;

// "Envia Carga" of a Ravex company for each vehicle in turn (its type, its carrier look-up and
// the vehicle), through the exchange of the window or of the command line, already shown for
// the company. True when every vehicle went through without a failure line.
bool enviarVeiculosRavex(MonitoramentoViagens& monitoramento, const QList<qint64>& veiculos);

} // namespace monitoring
