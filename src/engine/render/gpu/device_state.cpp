#include "engine/render/gpu/device_state.h"

#include <GLES3/gl3.h>

void DeviceState::bind(const Region& region) const {
    glBindTexture(GL_TEXTURE_2D, region.texture);
    glBindSampler(0, samplers_[size_t(region.sampling)].id());
}

void DeviceState::setBlending(bool blending) {
    // Colours are premultiplied, so that adding is blending with an alpha of 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (blending ? glEnable : glDisable)(GL_BLEND);
}

void DeviceState::draw(size_t indexCount, size_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr, GLsizei(instanceCount));
    ++drawCalls;
}
