// What sets one of the shop's roads apart from the others.
#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/render/picture.h"

/// The outline of the tunnel's shapes: a regular polygon, or a star when every second corner is drawn in.
struct TunnelOutline {
    int corners = 6;
    float notch = 0;  // by what share of the radius
};

struct RoadLook {
    /// A square grey tile, as wide as the road, that takes the road's colour.
    Picture surface;
    /// In warm colours, which no road has. It stands on y = 0 and looks the same from behind.
    Mesh obstacle;
    TunnelOutline tunnel;
};

/// `filePath` is a `RoadInfo`'s.
RoadLook roadLookOf(const std::string& filePath);
