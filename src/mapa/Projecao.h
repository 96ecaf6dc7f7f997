#pragma once

#include "mapa/Rota.h"

#include <QPointF>
#include <QRectF>
#include <QString>

namespace mapa {

// A scale bar: its length on the drawing and what it measures ("500 m", "2 km").
struct Escala {
    double pixels = 0;
    QString texto;
};

// The zooms a map is drawn at: those of the tile servers' XYZ scheme (256-pixel tiles, the whole
// world one tile at zoom 0).
inline constexpr int kZoomMaximo = 17;
inline constexpr int kLadoTile = 256;

// Places a manifest's coordinates in a rectangle: the Web Mercator projection of the tile
// servers at the largest whole zoom that holds the stops and the route, north up, centred.
// A point's place on the drawing is its pixel of the world at that zoom less the world pixel of
// the drawing's origin, so the tiles of the zoom lie under the stops.
class Projecao {
  public:
    Projecao(const mapa::MapaRomaneio& mapa, const QRectF& area);

    bool vazia() const { return !temPontos_; } // nothing with coordinates to place
    int zoom() const { return zoom_; }
    // The pixel of the world at the zoom that lies at the drawing's (0, 0).
    QPointF origem() const { return origem_; }
    QPointF ponto(const mapa::PontoGeografico& local) const;
    // A bar of a round length (1, 2 or 5 times a power of ten metres) no longer than the
    // given pixels.
    Escala escala(double maximoPixels) const;

  private:
    bool temPontos_ = false;
    int zoom_ = 0;
    double latitudeCentral_ = 0;
    QPointF origem_;
};

// The pixel of the world at a zoom (x eastwards from 180° W, y southwards from 85.05° N).
QPointF pixelDoMundo(const mapa::PontoGeografico& local, int zoom);

} // namespace mapa
