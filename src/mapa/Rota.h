#pragma once

#include <QString>
#include <QVector>
#include <optional>

// What a route map shows: per manifest its stops in loading order at their coordinates and the
// planner's drawing of the route.
namespace mapa {

struct PontoGeografico {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const PontoGeografico&) const = default;
};

struct ParadaMapa {
    int ordem = 0; // loading order (0 when the order has none)
    qint64 pedido = 0;
    QString cliente;
    std::optional<PontoGeografico> local; // delivery place's, else the client's
    QString nomeCurto = {};               // the client's trade name, else its name
    QString endereco = {};                // where the stop is, on one line
};

struct MapaRomaneio {
    qint64 romaneio = 0;
    QString placa;
    QVector<ParadaMapa> paradas;      // in loading order
    QVector<PontoGeografico> trajeto; // the decoded drawing; empty: straight legs
};

} // namespace mapa
