// The four spaceships, cut like gems. Lengths are radii of a planet; they head along +z.
#pragma once

#include "engine/render/mesh.h"

struct ShipDesign {
    Mesh hull;
    std::vector<Vec3> jets;
};

/// 1 Topaz, 2 Sapphire, 3 Diamond, 4 Ruby.
ShipDesign shipDesign(int number);
