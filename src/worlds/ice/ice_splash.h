// The splash of a planet that falls into the ice sea.
#pragma once

#include <functional>

#include "engine/scene/math.h"

class Node;

/// Plays whenever the point that `faller` gives comes down to the water. `scale` is the sea's.
void addSplash(Node& parent, float scale, std::function<Vec3()> faller);
