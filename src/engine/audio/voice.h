// One clip being played. The voice counts its own time in frames, and steers the device to follow.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/device.h"

class AudioClip;

namespace audio {

class Voice {
public:
    enum class State { Stopped, Playing, Paused };

    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    State state() const { return state_; }
    double time() const { return time_; }
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }

    void setClip(std::shared_ptr<AudioClip> clip);
    // From time(), or as if from time() at that earlier moment on the line of audio::clock().
    void play(std::optional<double> at = {});
    void pause();
    void stop();
    void seek(double seconds);
    void setVolume(float volume);
    void setPitch(float pitch);

    // Makes the open device sound what the voice holds in this frame.
    void steer();
    void advance(double seconds);

    // Gives the device's channel back; a voice that is playing takes a new one when it is next steered.
    void silence();

private:
    double timeAt(double mixedSeconds) const;
    void start();
    void keepInTime();

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    double time_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    Device::Channel* channel_ = nullptr;
    bool started_ = false;             // since the last play or seek
    std::optional<double> startFrom_;  // where an effect begins that starts late: where it was played or sought
};

}  // namespace audio
