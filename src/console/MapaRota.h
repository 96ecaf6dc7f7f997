#pragma once

#include "mapa/Rota.h"

#include <QString>
#include <QVector>
#include <optional>

// The route map of a returned record, read from the database.
namespace console {

// The most points of a drawing a map keeps: more than its pictures can show apart.
inline constexpr qsizetype kMaximoPontosTrajeto = 20000;

// Decodes a planner's encoded polyline (five decimal places, each value a zig-zag number in
// chunks of five bits from character 63 on). Empty when the text is not such a drawing. A longer
// drawing keeps every n-th point (and its last), at most `maximoPontos` + 1.
QVector<mapa::PontoGeografico> decodificarPolyline(const QString& desenho,
                                                   qsizetype maximoPontos = kMaximoPontosTrajeto);

// A coordinate stored as text ("-15.6012" or "-15,6012"); none when it is empty, not a
// number, or outside the earth's range for its kind.
std::optional<double> coordenada(const QString& texto, double limite);

// An address on one line: "street, number - district - city/UF", the empty parts left out.
QString enderecoEmUmaLinha(const QString& rua, const QString& numero, const QString& bairro,
                           const QString& cidade, const QString& uf);

// The maps of every manifest of the record, by manifest number; one statement.
QVector<mapa::MapaRomaneio> lerMapasRetorno(qint64 idRetorno);

} // namespace console
