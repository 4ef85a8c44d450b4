#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

namespace audio {
namespace {

// The device rounds a pitch to 1/4096, and a real one hears of every change a little late. Music that has drifted is
// led back by a change of pitch too small to hear; only a large error is worth a jump.
constexpr double TOLERATED_ERROR = 0.0003;  // seconds
constexpr double LARGEST_NUDGE = 0.002;     // of the pitch: 3.5 cents
constexpr double JUMP_ERROR = 0.04;         // seconds

}  // namespace

Voice::Voice() {
    mixer().voices.push_back(this);
}

Voice::~Voice() {
    silence();
    std::erase(mixer().voices, this);
}

void Voice::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void Voice::play(std::optional<double> at) {
    if (state_ == State::Playing) stop();
    if (!clip_ || !clip_->isReady()) return;
    state_ = State::Playing;
    startFrom_ = time_;
    if (at) time_ = std::min<double>(time_ + std::max(0.0, mixer().now() - *at) * pitch_, clip_->length());
}

void Voice::pause() {
    if (state_ != State::Playing) return;
    silence();
    state_ = State::Paused;
}

// What is sounding is cut where the moment of the stop is heard, like a start: the frame's, or a press's.
void Voice::stop() {
    if (channel_ && state_ == State::Playing) {
        Mixer& state = mixer();
        const double moment = std::min(soundMoment(), state.now());
        state.device->stopAt(*channel_, state.toDevice(moment, state.device->mixedSeconds()));
        channel_ = nullptr;
    }
    seek(0);
    state_ = State::Stopped;
}

void Voice::seek(double seconds) {
    silence();
    time_ = clip_ && seconds > 0 ? std::min<double>(seconds, clip_->length()) : 0;
    startFrom_ = time_;
}

void Voice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Voice::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.01f, 8.0f);
}

void Voice::steer() {
    if (state_ != State::Playing || mixer().sourcesHeld) return;
    if (!started_) {
        start();
    } else if (clip_->samples()->isMusic) {
        keepInTime();
    } else if (channel_) {
        mixer().device->adjust(*channel_, volume_, pitch_);
    }
}

void Voice::advance(double seconds) {
    if (state_ != State::Playing || mixer().sourcesHeld) return;
    time_ += seconds * pitch_;
    if (time_ < clip_->length()) return;
    if (channel_) channel_->held = false;  // an effect that started late still rings out
    channel_ = nullptr;
    stop();
}

void Voice::silence() {
    if (channel_) mixer().device->stop(*channel_);
    channel_ = nullptr;
    started_ = false;
}

double Voice::timeAt(double mixedSeconds) const {
    return time_ + (mixer().fromDevice(mixedSeconds) - mixer().now()) * pitch_;
}

// A voice's clip is cued on the device's timeline, by the same lead for music and effects. Music that starts late
// joins in where the device's count has got to, which is past this frame when frames are being caught up; an effect
// whose first sample has been mixed already starts at once, from where it was played.
void Voice::start() {
    Mixer& state = mixer();
    Device& device = *state.device;
    started_ = true;
    const auto& samples = clip_->samples();
    const double startFrom = startFrom_.value_or(time_);
    startFrom_.reset();
    if (!samples->isMusic && state.isTooLateForEffects()) return;
    const double mixed = device.mixedSeconds();
    const double from = timeAt(mixed);
    if (from < 0) {
        channel_ = device.cue(samples, mixed - from / pitch_, volume_, pitch_);
    } else {
        channel_ = device.play(samples, samples->isMusic ? from : startFrom, volume_, pitch_);
    }
}

void Voice::keepInTime() {
    Device& device = *mixer().device;
    const auto position = channel_ ? device.position(*channel_) : std::nullopt;
    if (position && position->inClip < 0) return;  // the device keeps it on its cue
    const double error = position ? timeAt(position->mixed) - position->inClip : 0;
    if (!position || std::abs(error) > JUMP_ERROR) {
        silence();
        start();
        return;
    }
    const double nudge = std::abs(error) > TOLERATED_ERROR ? std::clamp(error, -LARGEST_NUDGE, LARGEST_NUDGE) : 0;
    device.adjust(*channel_, volume_, pitch_ * static_cast<float>(1 + nudge));
}

}  // namespace audio
