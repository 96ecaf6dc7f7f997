#pragma once

#include "peers/FakeHttpPeer.h"

#include <string>

namespace peers {

// A map tile server in the XYZ scheme: GET /tiles/{z}/{x}/{y}.png answers a 256-pixel PNG drawn
// by itself (a street grid in the world's own coordinates, avenues, highways and parks, so the
// tiles of a zoom fit together); any other path, or a tile outside the world, is a 404. Nothing
// comes from outside. An answer queued with enqueue (garbage, a 500, a slow one) comes first.
class FakeTiles : public FakeHttpPeer {
  public:
    explicit FakeTiles(int port = 0);

    // The address template the settings' [Mapa] Tiles names.
    std::string modelo() const { return baseUrl() + "/tiles/{z}/{x}/{y}.png"; }
    static constexpr const char* atribuicao = "Mapa: korva-peers (desenho próprio)";

    // The PNG of one tile; empty when z/x/y is no tile.
    static std::string tile(int z, int x, int y);
};

} // namespace peers
