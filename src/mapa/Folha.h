#pragma once

#include "mapa/Rota.h"
#include "mapa/ServidorTiles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

class QPageLayout;
class QPagedPaintDevice;

// The driver's sheet of a load manifest: what the driver leaves with, printed. The manifest,
// its day, vehicle, plate, carrier and driver; the route map; the stops in loading order with
// client, address, telephone, orders, weight and volumes and a column to sign; the totals.
namespace mapa {

struct ParadaFolha {
    int ordem = 0; // loading order (0 when the orders have none)
    QString cliente;
    QString endereco;
    QString telefone;
    QList<qint64> pedidos;
    double peso = 0; // kg
    double volumes = 0;
};

struct FolhaRomaneio {
    qint64 romaneio = 0;
    QDate data;
    QString hora;
    QString veiculo;
    QString placa;
    QString transportadora;
    QString motorista;
    QVector<ParadaFolha> paradas; // in loading order
    mapa::MapaRomaneio mapa;
};

// The totals printed under the stops.
struct TotaisFolha {
    int paradas = 0;
    int pedidos = 0;
    double peso = 0;
    double volumes = 0;
};
TotaisFolha totais(const FolhaRomaneio& folha);

// The page the sheets are laid on: A4 portrait, margins of 10 mm.
QPageLayout paginaDaFolha();

// Brings the tiles of the sheets' maps, laid on `pagina`, into the cache, so that printing them
// (a print preview repaints on every change) asks no server.
void carregarTilesDasFolhas(const QVector<mapa::FolhaRomaneio>& folhas,
                            const mapa::ServidorTiles& servidor, const QPageLayout& pagina);

// Prints the sheets on the pages of the device (a printer or a PDF writer), each sheet from a
// new page, the stops going on to further pages with their headings again. The maps are drawn
// over the tiles of the server. False when the device cannot be painted on.
bool imprimirFolhas(QPagedPaintDevice& dispositivo, const QVector<mapa::FolhaRomaneio>& folhas,
                    const mapa::ServidorTiles& servidor);

// Writes the sheets as a PDF (A4) into a regular file, new or replaced whole. Throws shell::Erro
// naming the file when the path is not a regular file or the file cannot be written.
void gravarFolhasPdf(const QVector<mapa::FolhaRomaneio>& folhas, const QString& caminho,
                     const mapa::ServidorTiles& servidor);

} // namespace mapa
