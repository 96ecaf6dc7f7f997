#include "monitoring/pathfind/ConsultasPathfind.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "monitoring/ConsultasMonitoramento.h"

namespace monitoring {

namespace {

const char* const kPois =
    "SELECT p.rota_monitoramento_poi, p.rota_monitoramento_id\n"
    "FROM korva_ven.pedido p\n"
    "WHERE p.codigo_empresa = :codigo_empresa\n"
    "  AND p.sequencial_romaneio = :sequencial_romaneio\n"
    "  AND p.rota_monitoramento_poi IS NOT NULL AND p.rota_monitoramento_poi <> ''\n"
    "GROUP BY p.rota_monitoramento_poi, p.rota_monitoramento_id\n"
    "ORDER BY MIN(p.sequencial_pedido)";

} // namespace

QString pedidoSemRotaMonitoramento(int codigoEmpresa, double sequencialRomaneio) {
    const QVariant pedido =
        db::scalar("SELECT p.sequencial_pedido, p.rota_monitoramento_id\nFROM korva_ven.pedido p\n"
                   "WHERE p.codigo_empresa = :codigo_empresa\n"
                   "  AND p.sequencial_romaneio = :sequencial_romaneio\n"
                   "  AND (p.rota_monitoramento_id IS NULL OR p.rota_monitoramento_id = '')\n"
                   "ORDER BY p.sequencial_pedido",
                   chaveRomaneio(codigoEmpresa, sequencialRomaneio));
    return pedido.isNull() ? QString() : QString::number(pedido.toLongLong());
}

void abrirPoisDaRota(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kPois, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

} // namespace monitoring
