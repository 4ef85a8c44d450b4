// The part of the window that the game is drawn in. Screen points are pixels from its bottom left, y up.
#pragma once

#include "engine/scene/math.h"

namespace screen {

/// 720 x 1280 until a window or a test says otherwise.
Vec2 size();
float aspect();  // width over height
void setSize(Vec2 size);

}  // namespace screen
