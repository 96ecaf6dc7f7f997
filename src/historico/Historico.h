#pragma once

#include <QtGlobal>

namespace db {
class Dataset;
}

// The journey of an order, or of a load manifest, through the integration: every event the
// database still holds about it, in time order, read-only.
namespace historico {

// The fields of a history, one row per event: DATA_HORA (the event's time; null when its row
// keeps none), USUARIO (the database user, where the row keeps it), EVENTO (what happened),
// DETALHE (what the row holds) and ONDE (the table and key of the row, where to look).
// Events without a time of their own (the export record, a refused undo, the trip's state)
// follow the last event of the step before them.
void abrirHistoricoPedido(db::Dataset& historico, qint64 pedido);
void abrirHistoricoRomaneio(db::Dataset& historico, qint64 romaneio);

} // namespace historico
