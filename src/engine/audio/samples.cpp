/*
 * Counts and uploads blocks of stereo, and gives the buffers back on destruction; without a
 * device, frames are still counted and effects kept.
 */
#include "engine/audio/samples.h"

#include "engine/audio/device.h"

namespace audio {

Samples::~Samples() {
    if (const auto holder = device.lock()) holder->discard(buffers);
}

void Samples::append(std::span<const std::int16_t> stereo) {
    frameCount += std::ssize(stereo) / 2;
    if (!isMusic) kept.insert(kept.end(), stereo.begin(), stereo.end());
    if (const auto holder = device.lock()) buffers.push_back(holder->upload(stereo, sampleRate));
}

}  // namespace audio
