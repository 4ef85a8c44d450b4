// A sound of a node that obeys the player's sound setting, and may play as soon as the node appears.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

class AutoSound : public AudioSource {
public:
    explicit AutoSound(std::string_view effect, bool playOnAwake = true)
        : AudioSource(effect), playOnAwake_(playOnAwake) {}

    void Play();

    void onCreate() override {
        if (playOnAwake_) Play();
    }

private:
    bool playOnAwake_;
};
