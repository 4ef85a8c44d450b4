// A burst of confetti on a canvas.
#pragma once

#include "engine/scene/node.h"

/// From a point of the canvas, in front of all that the parent holds so far. It removes itself.
void burstConfetti(Node& parent, Vec2 from = {0, 0});
