#pragma once

#include "mapa/FundoMapa.h"
#include "mapa/Rota.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class QFont;
class QPainter;

// The route map of a manifest drawn with QPainter: over the tiles of the configured server when
// they could be had (else on a plain ground, with the reason in one line), the stops numbered in
// loading order at their coordinates with the client's short name, the planner's drawing of the
// route (else straight legs between the stops), a scale bar, the north, and beside the map the
// legend: every stop with its number, order, client and address, those without coordinates
// apart. The details window paints it; the command line writes it to a file; the driver's sheet
// prints it.
namespace mapa {

// The size one manifest's map is drawn at in a file.
inline constexpr QSize kTamanhoMapa{900, 600};

void desenharMapa(QPainter& painter, const mapa::MapaRomaneio& mapa, const QRectF& area,
                  const mapa::FundoMapa& fundo = {});

// The tiles the map drawn in `area` lies over (see carregarFundo).
mapa::FundoMapa carregarFundoDoMapa(const mapa::MapaRomaneio& mapa, const QRectF& area,
                                    const mapa::ServidorTiles& servidor);

// The height a manifest's map takes in a file, drawn with the font's family: kTamanhoMapa's, or
// more when the legend needs it whole.
int alturaDoMapa(const mapa::MapaRomaneio& mapa, const QFont& fonte);

// Writes the maps of the manifests one under the other, as SVG or PNG by the file's extension,
// into a regular file (new or replaced whole), over the tiles of the server. Throws shell::Erro
// naming the file when the extension is neither, the path is not a regular file or the file
// cannot be written.
void gravarMapas(const QVector<mapa::MapaRomaneio>& mapas, const QString& caminho,
                 const mapa::ServidorTiles& servidor = {});

} // namespace mapa
