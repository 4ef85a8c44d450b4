// A component that plays one clip at a time. Its time is game time: the same with any sound device, or with none.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string_view effect, float volume = 1);

    const std::shared_ptr<AudioClip>& clip() const { return voice_.clip(); }
    void setClip(std::shared_ptr<AudioClip> clip);  // stops what was playing

    void play();  // from time(), at audio::soundMoment(); a source that is already playing starts over
    // The same, for a sound that belongs to an earlier moment than this frame's, on the line of audio::clock(): it is
    // heard as if it had begun then (see audio::play).
    void playAt(double moment);
    void pause();
    void unpause();  // does nothing unless paused
    void stop();     // also rewinds, as reaching the end does
    bool isPlaying() const { return voice_.state() == audio::Voice::State::Playing; }

    float time() const { return static_cast<float>(voice_.time()); }  // seconds into the clip
    void setTime(float seconds) { voice_.seek(seconds); }
    float volume() const { return voice_.volume(); }
    void setVolume(float volume) { voice_.setVolume(volume); }
    float pitch() const { return voice_.pitch(); }  // speed and pitch change together
    void setPitch(float pitch) { voice_.setPitch(pitch); }

    void onDisable() override { stop(); }

private:
    audio::Voice voice_;
};
