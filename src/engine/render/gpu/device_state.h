// The switches that both kinds of batch set before they draw, and the count of those draws.
#pragma once

#include <array>
#include <cstddef>

#include "engine/render/gpu/atlas.h"

class DeviceState {
public:
    void bind(const Region& region) const;
    static void setBlending(bool blending);
    /// Draws the triangles of the bound vertex array.
    void draw(size_t indexCount, size_t instanceCount = 1);

    int drawCalls = 0;

private:
    std::array<Sampler, 3> samplers_{Sampler(Sampling::Flat), Sampler(Sampling::Mipmapped),
                                     Sampler(Sampling::Repeating)};
};
