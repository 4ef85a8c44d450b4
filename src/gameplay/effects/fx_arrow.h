// The arrows that point down the track while the character waits for the first touch.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

class FxArrow : public Component {
public:
    ParticleSystem* fx = nullptr;

    void show();
    void hide();
    /// Lets the arrows that are under way run out. The time is real time.
    void hideDelayed(float time);
};
