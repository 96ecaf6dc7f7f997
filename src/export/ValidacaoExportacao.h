#pragma once

#include "export/ExportacaoPedidos.h"

namespace db {
class Dataset;
}

namespace exportacao {

// How many problems of each severity the check found.
struct ResultadoValidacao {
    int erros = 0;
    int avisos = 0;
};

// Checks the marked orders of the list (the rows shown, in display order) against what the
// company's layout will write, before the export, and lists in `problemas` one row per problem
// (fields PEDIDO, CLIENTE, SEVERIDADE, PROBLEMA, CORRECAO; a problem of the whole run has no
// order). Errors make the run fail or lose the order: a weighed item without average weight,
// a blank or unwritable export directory, an order without items, a client the day's
// registration answers give as blocked (pending list only, where the client check runs).
// Warnings are what the planner receives altered: a name or address cut by its field width,
// characters a text file writes as "?", a place without coordinates or left out of the client
// file, a missing delivery date. Nothing is written but key 1 of the key lists (the marked
// orders, as the export files them).
ResultadoValidacao validarExportacao(const EntradaExportacao& entrada, bool pendentes,
                                     db::Dataset& problemas);

} // namespace exportacao
