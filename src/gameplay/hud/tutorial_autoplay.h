// The hand that taps in time while the tutorial plays itself.
#pragma once

#include "core/events.h"
#include "engine/scene/component.h"
#include "gameplay/hud/hud_effects.h"

class ParticleSystem;

class TutorialAutoplay : public Listening<Component, TutorialHandTapEvent> {
public:
    ParticleSystem* handPointerFx = nullptr;
    ParticleSystem* screenTapFx = nullptr;
    ScreenTapPool listScreenTapFx;  // `screenTapFx` first, as the HUD's touch bursts

    void onCreate() override;
    void OnEvent(TutorialHandTapEvent event) override;
};

/// For the stage of `HudEffects`.
TutorialAutoplay& buildTutorialAutoplay(Node& parent);
