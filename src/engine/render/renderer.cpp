#include "engine/render/renderer.h"

Renderer::Renderer() {
    static uint64_t nextSerial = 0;
    serial_ = nextSerial++;
}
