/*
 * One shared size whose sides setSize() keeps at 1 or more, so aspect() has a divisor.
 */
#include "engine/render/screen.h"

namespace screen {
namespace {

Vec2 currentSize{720, 1280};

}  // namespace

Vec2 size() {
    return currentSize;
}

float aspect() {
    return currentSize.x / currentSize.y;
}

void setSize(Vec2 size) {
    currentSize = glm::max(size, Vec2(1));
}

}  // namespace screen
