// The game's random numbers. One seed replays a whole run.
#pragma once

#include <cstdint>

#include "engine/scene/math.h"

namespace rng {

void seed(uint64_t seed);

/// A whole number in [min, max); `min` when that range is empty.
int range(int min, int max);
/// A real number between the two.
float range(float min, float max);
/// A real number in [0, 1).
float unit();
/// -1 or 1.
int sign();

}  // namespace rng
