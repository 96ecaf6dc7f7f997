#pragma once

#include "mapa/Rota.h"

#include <QRectF>

class QFont;
class QPainter;

// The legend beside a route map: under "Paradas:" every stop placed on the map, under "Paradas
// sem coordenadas:" the others; each with its number, order and whole client name (wrapped) and
// its address below.
namespace mapa {

inline constexpr double kLarguraLegenda = 230;

// The number a stop is shown with: its loading order, else its place in the list.
int numeroDaParada(const mapa::MapaRomaneio& mapa, int indice);

void desenharLegenda(QPainter& painter, const mapa::MapaRomaneio& mapa, const QRectF& area);
// The height the whole legend takes, drawn with the font's family.
double alturaDaLegenda(const mapa::MapaRomaneio& mapa, const QFont& fonte);

} // namespace mapa
