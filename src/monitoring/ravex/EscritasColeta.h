#pragma once

#include "db/Pipeline.h"

#include <QList>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace monitoring {

// The rows of a route collection, held and written together. Each collected route (its return
// record, romaneio, orders and their log rows) and each window's pointer move is a unit, queued
// in order; the held units go to the database in one run (one round trip to a server). A failed
// run writes again the units before the failing one, so that the database is left as if each
// unit had been written as it came.
class EscritasColeta {
  public:
    struct Rota {
        qint64 romaneio = 0;
        QString id;
    };
    // What a run wrote: the routes written, and on a failure the routes it did not write and
    // the failure.
    struct Gravacao {
        QList<Rota> gravadas;
        QList<Rota> desfeitas;
        std::exception_ptr falha;
    };

    // Queues a unit: a collected route's rows, or another write of the collection.
    void acrescentar(const db::Pipeline& unidade, std::optional<Rota> rota = std::nullopt);
    bool cheia() const { return tamanho_ >= db::Pipeline::kBatch; }
    // Writes the held units and forgets them.
    Gravacao gravar();

  private:
    struct Unidade {
        db::Pipeline escritas;
        std::optional<Rota> rota;
    };
    // Runs the first n units together.
    static void executar(const std::vector<Unidade>& unidades, size_t n);
    std::vector<Unidade> unidades_;
    int tamanho_ = 0;
};

} // namespace monitoring
