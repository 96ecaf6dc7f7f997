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

// Places a manifest's coordinates in a rectangle: an equirectangular projection around the
// middle latitude (a degree of longitude shrinks with its cosine), north up, the stops and the
// route fitted with the same scale on both axes and centred.
class Projecao {
  public:
    Projecao(const mapa::MapaRomaneio& mapa, const QRectF& area);

    bool vazia() const { return !temPontos_; } // nothing with coordinates to place
    QPointF ponto(const mapa::PontoGeografico& local) const;
    // A bar of a round length (1, 2 or 5 times a power of ten metres) no longer than the
    // given pixels.
    Escala escala(double maximoPixels) const;

  private:
    bool temPontos_ = false;
    double oeste_ = 0;
    double norte_ = 0;
    double cosseno_ = 1;
    double pixelsPorGrau_ = 1;
    QPointF origem_;
};

} // namespace mapa
