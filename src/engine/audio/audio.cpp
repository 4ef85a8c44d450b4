#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_server.h"
#include "engine/audio/voice.h"
#include "engine/io/log.h"
#include "engine/io/monotonic.h"

namespace audio {
namespace {

constexpr double LONGEST_CATCH_UP = 1;  // seconds

std::optional<double> heldMoment;  // of the innermost SoundsAt

// A frame runs up to a frame before its time, and a moment given to a sound (a touch's) may lie a frame before the
// frame's own, by when the device's count may be an update ahead of the clock's line, with its steps' jitter: the lead
// covers both, with room for a frame that is run a little late.
constexpr double LEAD_ROOM = 0.005;       // seconds
constexpr double HEARD_MEMORY = 2;        // seconds over which the heard latency is smoothed
constexpr double SLOWEST_COUNT = 0.0005;  // seconds
// A stream that has just opened, or come back from an underrun, takes a few seconds to fill to its usual depth.
constexpr double SETTLING = 2 * HEARD_MEMORY;
// A deeper stream that lasts a second makes sounds heard later, and a reading that a busy machine delayed does not.
constexpr double DEEPER_FOR = 1;           // seconds
constexpr double DEEPER_BY = 0.00025;      // seconds
constexpr double LOOK_AGAIN_EVERY = 0.25;  // seconds, for a device while the one that went is away

double leadOf(const Device& device) {
    return device.updateSeconds() + 1.0 / frame::RATE + LEAD_ROOM;
}

// The sound goes on where a device is: until one is there, the game plays on in silence with the real time.
void goAway(Mixer& state) {
    Log::warn("The sound device has gone: playing on in silence until one is there");
    for (Voice* voice : state.voices) voice->silence();
    state.device.reset();
    state.isAway = true;
    state.lookAgainAt = monotonicSeconds() + LOOK_AGAIN_EVERY;
    state.clock = DeviceClock::goingOn(state.clock.carriedTo(monotonicSeconds()));
    state.heardBehind = {};
}

void lookAgain(Mixer& state) {
    if (const double wall = monotonicSeconds(); wall < state.lookAgainAt) return;
    state.lookAgainAt = monotonicSeconds() + LOOK_AGAIN_EVERY;
    if (isSoundServerAwaited()) return;
    auto device = Device::open(false);
    state.lookAgainAt = monotonicSeconds() + LOOK_AGAIN_EVERY;
    if (!device || !device->isConnected()) return;
    state.device = std::move(device);
    state.isAway = false;
    state.lead = leadOf(*state.device);
    state.ahead = std::max(state.lead, state.heard.value_or(0) - state.heardBehind.value().value_or(0));
    state.clock = DeviceClock::goingOn(state.clock.carriedTo(monotonicSeconds()), state.device->updateSeconds());
    Log::warn("The sound device is back");
}

// What is heard keeps to the game's time: the device's figure may change with the stream's depth, and the sounds are
// mixed as much further ahead as it fell.
void holdHeard(Mixer& state, double wall) {
    const auto behind = state.heardBehind.value();
    if (!behind) return;
    const double needed = state.lead + *behind;
    if (!state.heardIsHeld) {
        state.heard = needed;
        state.heardIsHeld = state.heardBehind.heldFor(SETTLING, wall);
        if (state.heardIsHeld) Log::debug("Sounds are heard {:.1f} ms after their time", 1e3 * needed);
    } else if (needed > *state.heard + DEEPER_BY && state.heardBehind.heldFor(DEEPER_FOR, wall)) {
        Log::debug("Sounds are heard {:.1f} ms after their time, {:.1f} ms later", 1e3 * needed,
                   1e3 * (needed - *state.heard));
        state.heard = needed;
    }
    state.ahead = std::max(state.lead, *state.heard - *behind);
}

void mixFrame(Mixer& state) {
    std::array<float, 2 * SAMPLE_RATE / frame::RATE> stereo{};
    state.device->mix(stereo);
    if (state.recording) state.recording->write(stereo);
}

}  // namespace

Mixer& mixer() {
    static Mixer& state = *new Mixer;  // outlives every voice, also those that go at exit
    return state;
}

void open(Output output, const std::filesystem::path& recording) {
    [[maybe_unused]] static const int closesAtExit = std::atexit(close);
    close();
    Mixer& state = mixer();
    if (output == Output::Silence) return;

    // The library looks for the sound server only the first time it is asked for a device: until the server answers,
    // it is not asked, and the game plays on in silence as when a device has gone.
    if (output == Output::Device && isSoundServerAwaited()) {
        Log::warn("The sound server does not answer: playing on in silence until it does");
        state.output = output;
        state.isAway = true;
        state.lookAgainAt = monotonicSeconds() + LOOK_AGAIN_EVERY;
        return;
    }
    state.device = Device::open(output == Output::Loopback);
    if (!state.device) {
        Log::warn("No sound device: playing on in silence");
        return;
    }
    state.output = output;
    state.lead = output == Output::Device ? leadOf(*state.device) : 0;
    state.ahead = state.lead;
    state.clock = DeviceClock(state.now(), state.device->updateSeconds());
    if (output == Output::Loopback && !recording.empty()) state.recording.emplace(recording, SAMPLE_RATE);
}

void close() {
    Mixer& state = mixer();
    for (const auto& decoder : state.decoders) {
        if (const auto samples = decoder.samples.lock()) samples->abandoned = true;
    }
    state.decoders.clear();
    for (Voice* voice : state.voices) voice->silence();
    state.effects.clear();
    state.recording.reset();
    state.device.reset();
    state.output = Output::Silence;
    // The frames go on without sound, and its clock takes up their count: one time line for sounds and touches.
    state.clock = DeviceClock(state.now());
    state.lead = 0;
    state.ahead = 0;
    state.heardBehind = {};
    state.heard.reset();
    state.heardIsHeld = false;
    state.isAway = false;
    state.suspended = false;
}

void step() {
    Mixer& state = mixer();
    if (state.device) {
        for (AudioClip* clip : state.clips) clip->followDevice();
        if (state.output == Output::Loopback) clock();
        for (Voice* voice : state.voices) voice->steer();
        state.device->keepCues();
        if (state.output == Output::Loopback) mixFrame(state);
        state.device->freeChannels();
        if (!isDecoding()) state.device->freeBuffers();
    }
    for (Voice* voice : state.voices) voice->advance(1.0 / frame::RATE);
    state.stepped = frame::count();
}

void SteadyFigure::add(double value, double wall, double jump) {
    if (!value_ || std::abs(value - *value_) > jump) {
        value_ = value;
        since_ = wall;
    } else {
        *value_ += (value - *value_) * std::clamp((wall - wall_) / HEARD_MEMORY, 0.0, 1.0);
    }
    wall_ = wall;
}

double clock() {
    Mixer& state = mixer();
    if (state.suspended) return state.clock.time();
    // A device that has gone is asked nothing more: its count would only be an error.
    if (state.device && state.output == Output::Device && !state.device->isConnected()) goAway(state);
    if (state.isAway) lookAgain(state);
    if (!state.device) {
        const double wall = monotonicSeconds();
        return state.clock.advance(wall, wall, state.now() + LONGEST_CATCH_UP);
    }

    // The count may wait for an update being mixed, or the thread be put aside: a count that was long in coming is
    // read again, so that the real time read with it is its own.
    Device::Count count = {};
    double wall = state.now();
    if (state.output == Output::Loopback) {
        count = state.device->count();
    } else {
        for (int tries = 0; tries < 3; ++tries) {
            const double asked = monotonicSeconds();
            count = state.device->count();
            wall = monotonicSeconds();
            if (wall - asked < SLOWEST_COUNT) break;
        }
    }
    return follow(state, wall, count, state.device->updateSeconds());
}

double follow(Mixer& state, double wall, Device::Count count, double update) {
    const auto [mixed, latency] = count;
    const double time = state.clock.advance(wall, mixed, state.now() + LONGEST_CATCH_UP);
    if (const auto line = state.clock.lineAt(wall); line && latency > 0) {
        state.heardBehind.add(*line - (mixed - latency), wall, 2 * update);
        holdHeard(state, wall);
    }
    return time;
}

// The frame being run stands for now(), so the latest one that has run stood for a frame before it.
int framesDue() {
    const double beyondLatest = (clock() - mixer().now()) * frame::RATE + 1;
    if (beyondLatest <= 0 || mixer().suspended) return 0;
    return static_cast<int>(std::ceil(beyondLatest));
}

void setSuspended(bool suspended) {
    Mixer& state = mixer();
    if (suspended == state.suspended) return;
    state.suspended = suspended;
    state.clock.skipWait();
    if (state.output == Output::Device && state.device) state.device->setPaused(suspended);
}

void setSourcesHeld(bool held) {
    mixer().sourcesHeld = held;
    if (!held) return;
    for (Voice* voice : mixer().voices) voice->silence();
}

std::optional<double> outputLatency() {
    if (mixer().output != Output::Device) return 0;
    return mixer().heard;  // none from a device that does not know
}

bool isOutputLatencySettled() {
    return mixer().output != Output::Device || mixer().heardIsHeld;
}

double lead() {
    return mixer().lead;
}

bool isDecoding() {
    std::erase_if(mixer().decoders, [](const Mixer::Decoder& decoder) {
        return decoder.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return !mixer().decoders.empty();
}

double now() {
    return mixer().now();
}

SoundsAt::SoundsAt(double moment) : outer_(std::exchange(heldMoment, moment)) {}

SoundsAt::~SoundsAt() {
    heldMoment = outer_;
}

double soundMoment() {
    return heldMoment.value_or(now());
}

void play(std::string_view name, float volume, float pitch) {
    play(name, volume, pitch, soundMoment());
}

void play(std::string_view name, float volume, float pitch, double at) {
    const auto clip = AudioClip::effect(name);
    Mixer& state = mixer();
    if (!state.device || !clip->isReady() || state.isTooLateForEffects()) return;
    const double mixed = state.device->mixedSeconds();
    const double startsAt = state.toDevice(std::min(at, state.now()), mixed);
    if (auto* channel = state.device->cue(clip->samples(), startsAt, volume, pitch)) channel->held = false;
}

}  // namespace audio
