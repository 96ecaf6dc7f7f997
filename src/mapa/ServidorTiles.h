#pragma once

#include <QString>

namespace mapa {

// The tile server a map is drawn over: an XYZ address template ("https://host/{z}/{x}/{y}.png")
// and the attribution its terms ask for, from the settings' [Mapa] Tiles and Atribuicao.
struct ServidorTiles {
    QString modelo;
    QString atribuicao;
    int esperaMs = 10000; // without any transfer, per tile
    int prazoMs = 20000;  // a whole tile, however busy
};

// The server of the installation settings; an empty template when [Mapa] Tiles is not set.
ServidorTiles servidorConfigurado();

// Why the template cannot be used (an http or https address naming a host, holding {z}, {x}
// and {y}); empty when it can.
QString motivoModeloInvalido(const QString& modelo);

// The address of one tile: the template with the three numbers put in.
QString enderecoDoTile(const QString& modelo, int z, int x, int y);

} // namespace mapa
