#include "engine/render/renderer.h"

#include "engine/scene/node.h"

Renderer::Renderer() {
    static uint64_t nextSerial = 0;
    serial_ = nextSerial++;
}

// One that was switched on in the latest frame shows its colour at once: a pooled one comes back in its new colour.
Color Renderer::color() const {
    return color_.shown(node().wasCut());
}
