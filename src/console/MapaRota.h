#pragma once

#include <QString>
#include <QVector>
#include <optional>

// What the route map of a returned record shows, read from the database: per manifest its
// stops in loading order at their coordinates and the planner's drawing of the route.
namespace console {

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
};

struct MapaRomaneio {
    qint64 romaneio = 0;
    QString placa;
    QVector<ParadaMapa> paradas;      // in loading order
    QVector<PontoGeografico> trajeto; // the decoded drawing; empty: straight legs
};

// Decodes a planner's encoded polyline (five decimal places, each value a zig-zag number in
// chunks of five bits from character 63 on). Empty when the text is not such a drawing.
QVector<PontoGeografico> decodificarPolyline(const QString& desenho);

// A coordinate stored as text ("-15.6012" or "-15,6012"); none when it is empty, not a
// number, or outside the earth's range for its kind.
std::optional<double> coordenada(const QString& texto, double limite);

// The maps of every manifest of the record, by manifest number; one statement.
QVector<MapaRomaneio> lerMapasRetorno(qint64 idRetorno);

} // namespace console
