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

// How far what is heard lies behind the line of the clock, as the device reports it: a figure that follows a change of
// level at once and smooths the rest. What a device reports swings by an update from reading to reading, and counts
// from the end of the update that was mixed last.
class SteadyFigure {
public:
    // A reading at `wall`, real seconds; one that differs by more than `jump` starts the figure again.
    void add(double value, double wall, double jump);
    std::optional<double> value() const { return value_; }
    // Whether it has gone on without starting again for `span` seconds up to `wall`.
    bool heldFor(double span, double wall) const { return value_ && wall - since_ >= span; }

private:
    std::optional<double> value_;
    double wall_ = 0;
    double since_ = 0;  // real seconds at which it last started
};

struct Mixer {
    struct Decoder {
        std::weak_ptr<Samples> samples;
        std::future<void> work;
    };

    // The time of the frame that is being run, on the audio clock: the frames count it, and the latest one whose sound
    // has been stepped stood for a frame before it.
    double now() const { return static_cast<double>(stepped) / frame::RATE; }

    // Effects of frames that are caught up long after their time would only sound in a heap.
    bool isTooLateForEffects() const { return clock.time() - now() > 0.25; }

    // The device's count at which what belongs to a game time is mixed: `ahead` later than the count itself showed at
    // that time, so that it has not been mixed yet when a frame asks for it.
    double toDevice(double time, double mixed) const { return time + ahead + (mixed - clock.fromDevice(mixed)); }
    double fromDevice(double mixed) const { return clock.fromDevice(mixed) - ahead; }

    Output output = Output::Silence;
    std::shared_ptr<Device> device;  // empty in silence, and while a device that went is away
    std::optional<WavWriter> recording;
    DeviceClock clock;
    double lead = 0;           // seconds; none on the loopback device, which mixes each frame as it ends
    SteadyFigure heardBehind;  // seconds, from the clock's line to what is heard
    // Seconds from a sound's game time to its being heard. Once the device's figure has settled it is held, and what
    // the stream's depth gives or takes is taken from or given to `ahead`; it grows only when the depth leaves it no
    // room, and it outlives the device, for the next one.
    std::optional<double> heard;
    bool heardIsHeld = false;
    double ahead = 0;          // seconds by which a sound is mixed ahead of its game time: `lead` at least
    bool isAway = false;       // the device went, and one is looked for
    double lookAgainAt = 0;    // real seconds
    std::int64_t stepped = 0;  // `frame::count()` as of the latest frame's `step`, whatever device came or went in it
    bool suspended = false;
    bool sourcesHeld = false;
    std::vector<Voice*> voices;
    std::vector<AudioClip*> clips;
    std::vector<Decoder> decoders;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> effects;
};

Mixer& mixer();

// Takes a reading of the device's count at real time `wall`, on a device that mixes `update` seconds at a time: the
// clock follows the count, and what is heard keeps to the game's time. Returns the clock's time.
double follow(Mixer& state, double wall, Device::Count count, double update);

}  // namespace audio
