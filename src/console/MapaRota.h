#pragma once

#include "mapa/Rota.h"

#include <QString>
#include <QVector>
#include <optional>

// The route map of a returned record, read from the database.
namespace console {

// Decodes a planner's encoded polyline (five decimal places, each value a zig-zag number in
// chunks of five bits from character 63 on). Empty when the text is not such a drawing.
QVector<mapa::PontoGeografico> decodificarPolyline(const QString& desenho);

// A coordinate stored as text ("-15.6012" or "-15,6012"); none when it is empty, not a
// number, or outside the earth's range for its kind.
std::optional<double> coordenada(const QString& texto, double limite);

// The maps of every manifest of the record, by manifest number; one statement.
QVector<mapa::MapaRomaneio> lerMapasRetorno(qint64 idRetorno);

} // namespace console
