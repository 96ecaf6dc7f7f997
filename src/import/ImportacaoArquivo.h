#pragma once

#include "import/FormatoRetorno.h"
#include "import/RegrasRetorno.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace importacao {

// What a run gives back: the record id when it ended without inconsistencies, 0 when it found
// some (listed here), -1 when it failed (already reported).
struct ResultadoImportacao {
    qint64 resultado = 0;
    QList<Inconsistencia> inconsistencias;
    qint64 idRetorno = 0; // the run's record, also when it found inconsistencies
};

// The import of an answer file (Pathfind, its monitoring layout, or Roadnet) for a company:
// key lists, the whole file read and checked before the transaction, one manifest per route,
// the order checks and assignments, then commit (file stored, orders renumbered) or rollback.
// Messages go to the person through the interaction port.
ResultadoImportacao processaRetorno(const FormatoRetorno& formato, const QString& caminho,
                                    int codigoEmpresa, const QVariant& idTipoDespesaPedagio = {});

// The format of a company's layout (3 Pathfind, 5 Roadnet), with the monitoring layout of
// Pathfind when asked; null for the other layouts.
const FormatoRetorno* formatoDoLayout(int layout, bool monitoramentoPathfind = false);

} // namespace importacao
