#pragma once

#include "RoteirizadosFixture.h"

#include <QStringList>

namespace db {
class Dataset;
}

// The journey of order 1 of company 1 (client 10, CNPJ 11222333000181) through the integration,
// each step's rows as its run writes them:
//   day 10 10:00     issued;
//   day 11 08:00     client check by ANA (occurrence), 08:00:01 client blocked by ANA,
//                    08:00:02 the answer kept in the day's cache;
//   (no time)        export record "E" of REMESSA_PEDIDO-11-03-2024.txt;
//   day 12 08:00     an import that refused it (inconsistency without manifest);
//   day 12 09:00     returned route 1 (ROTAS.TXT): manifest 100, loading order 2, plate
//                    ABC-1234, the order put on it by BIA at 09:00:01;
//   day 13 09:00     Pathfind's loading confirmation for manifest 100, 09:00:05 an item's row
//                    whose key is also "100" (not the manifest's), 09:00:10 a failed exchange
//                    of the manifest; a row of manifest 101;
//   day 14           outgoing invoice 7001 on manifest 100.
// Order 2 is pending (no record).
class HistoricoFixture : public RoteirizadosFixture {
  protected:
    void jornada();
    // The EVENTO of each row of a history, in its order.
    static QStringList eventos(const db::Dataset& historico);
    // "EVENTO|USUARIO|DATA_HORA as dd/MM hh:mm:ss" of each row.
    static QStringList linhas(const db::Dataset& historico);

  private:
    void logIntegracao(qint64 id, qint64 recurso, const QString& momento, const QString& chave,
                       int resolve);
};
