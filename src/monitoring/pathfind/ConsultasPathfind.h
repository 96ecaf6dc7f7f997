#pragma once

#include <QString>

namespace db {
class Dataset;
}

// What a Pathfind romaneio carries: its orders' route ids and points of interest.
namespace monitoring {

// Q_ValidaRotaIdRomaneio: number of the first order without a route id; empty when none.
QString pedidoSemRotaMonitoramento(int codigoEmpresa, double sequencialRomaneio);
// Q_ValidaRotaMonitoramentoPOI: the distinct (rota_monitoramento_poi, rota_monitoramento_id)
// pairs of the romaneio's orders that have a point of interest, in the orders' sequence.
void abrirPoisDaRota(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);

} // namespace monitoring
