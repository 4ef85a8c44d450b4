// A sound for each beat. Four may overlap; a fifth restarts the oldest.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"

class AudioSource;

class OnBeatSoundFx : public Component {
public:
    static inline Ref<OnBeatSoundFx> instance;

    std::string onBeatSound = "land";

    void onStart() override;
    /// At `moment` on the frame clock, such as that of the touch that it answers; by default, the frame's.
    void play(double moment = frame::moment());

private:
    std::vector<AudioSource*> listPlayback_;
    size_t playbackIndex_ = 0;
};
