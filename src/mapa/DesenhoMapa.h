#pragma once

#include "mapa/Rota.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class QFont;
class QPainter;

// The route map of a manifest drawn with QPainter, without any map service: the stops numbered
// in loading order at their coordinates, the planner's drawing of the route (else straight
// legs between the stops), a scale bar, the north, and the stops without coordinates listed
// beside the map. The details window paints it; the command line writes it to a file.
namespace mapa {

// The size one manifest's map is drawn at in a file.
inline constexpr QSize kTamanhoMapa{900, 600};

void desenharMapa(QPainter& painter, const mapa::MapaRomaneio& mapa, const QRectF& area);

// The height a manifest's map takes in a file, drawn with the font's family: kTamanhoMapa's, or
// more when the list of stops without coordinates needs it whole.
int alturaDoMapa(const mapa::MapaRomaneio& mapa, const QFont& fonte);

// Writes the maps of the manifests one under the other, as SVG or PNG by the file's extension,
// into a regular file (new or replaced whole). Throws shell::Erro naming the file when the
// extension is neither, the path is not a regular file or the file cannot be written.
void gravarMapas(const QVector<mapa::MapaRomaneio>& mapas, const QString& caminho);

} // namespace mapa
