// A sound for each beat. Four may overlap; a fifth restarts the oldest.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class AudioSource;

class OnBeatSoundFx : public Component {
public:
    static inline Ref<OnBeatSoundFx> instance;

    std::string onBeatSound = "land";

    void onStart() override;
    void play();

private:
    std::vector<AudioSource*> listPlayback_;
    size_t playbackIndex_ = 0;
};
