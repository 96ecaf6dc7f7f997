#pragma once

#include "mapa/ServidorTiles.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

namespace mapa {

class Projecao;

// One tile of the drawing, decoded.
struct Tile {
    QPoint xy;
    QImage imagem;
};

// What a map is drawn over: the tiles of its zoom under its frame, or none and the one-line
// reason ("Mapa sem fundo: ..."); the attribution to draw in a corner.
struct FundoMapa {
    int zoom = -1;
    QPointF origem; // the world pixel at the drawing's (0, 0), as the projection placed it
    QVector<Tile> tiles;
    QString atribuicao;
    QString aviso;

    // True when the tiles were loaded for this projection.
    bool serve(const Projecao& projecao) const;
};

// The most tiles one map takes: a frame larger than this many is drawn without tiles.
inline constexpr int kMaximoTiles = 120;
// A tile's answer larger than this is refused without being read whole.
inline constexpr qint64 kMaximoBytesTile = 1 << 20;
// Tiles asked of the server at once.
inline constexpr int kTilesSimultaneos = 6;

// The tiles under `quadro` at the projection's zoom: each from the cache (the user's cache
// folder, a file per tile named by the template's hash and z/x/y) or else from the server,
// several at once, each within the server's waits and kMaximoBytesTile, decoded as an image
// and kept in the cache. Any failure (no template, a bad one, a tile that does not come or is
// no image) leaves the background without tiles and its reason in `aviso`.
FundoMapa carregarFundo(const ServidorTiles& servidor, const Projecao& projecao,
                        const QRectF& quadro);

// The cache folder of the template's tiles.
QString pastaDoCache(const QString& modelo);

} // namespace mapa
