// The pieces from which every pack world is put together.
#pragma once

#include "worlds/pack/pack_director.h"

/// Gives a director that was just added its backdrop, its switching sprites and the gate's sound. Returns the assets of
/// the mode being played, for the world to fill with its templates and packs.
GameModeAssetFactory& wirePackDirector(PackDirector& director);

/// Sets the templates of a zigzag path whose legs, bridges and tails join without a seam. The fill and the outline of
/// its packs must be opaque, for the pieces overlap.
void useZigZagPath(GameModeAssetFactory& assets, Color perfectPoint);
