// What the files of the sound engine share. The game itself uses audio.h.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/device.h"
#include "engine/audio/device_clock.h"
#include "engine/audio/wav.h"
#include "engine/scene/frame.h"

namespace audio {

class Voice;

struct Mixer {
    struct Decoder {
        std::weak_ptr<Samples> samples;
        std::future<void> work;
    };

    // The time of the frame that is being run, on the audio clock.
    double now() const { return static_cast<double>(steps) / frame::RATE; }

    // Effects of frames that are caught up long after their time would only sound in a heap.
    bool isTooLateForEffects() const { return clock.time() - now() > 0.25; }

    Output output = Output::Silence;
    std::shared_ptr<Device> device;  // empty in silence
    std::optional<WavWriter> recording;
    DeviceClock clock;
    std::int64_t steps = 0;
    bool suspended = false;
    bool sourcesHeld = false;
    std::vector<Voice*> voices;
    std::vector<Decoder> decoders;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> effects;
};

Mixer& mixer();

}  // namespace audio
