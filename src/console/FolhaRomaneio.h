#pragma once

#include "mapa/Folha.h"

#include <QVector>
#include <optional>

// The driver's sheets of a returned record's manifests, read from the database.
namespace console {

// The sheet of each manifest of the record (only `romaneio` when given), by manifest number:
// the manifest's day, vehicle model, plate, carrier and driver; its orders in loading order,
// those of one delivery client and place in a row grouped as one stop, with the client's
// telephone and the orders' weight and volumes; its map. Two statements and the map's.
QVector<mapa::FolhaRomaneio> lerFolhasRetorno(qint64 idRetorno,
                                              std::optional<qint64> romaneio = std::nullopt);

} // namespace console
