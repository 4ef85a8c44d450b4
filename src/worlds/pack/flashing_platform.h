// What the floating platforms of the pack worlds share: a glow that is always on, and a flash when they are landed on.
// The invisible modes show neither.
#pragma once

#include "engine/render/picture.h"
#include "engine/tween/ease.h"
#include "gameplay/track/floating_platform.h"

class FlashingPlatform : public FloatingPlatform {
public:
    static constexpr Vec2 FX_LANDING_MAX_SCALE_RAPID{1.5f, 1.5f};
    static constexpr float SKIN_PIXELS_PER_UNIT = 150;

    SpriteRenderer* bgLandingFx = nullptr;

    void setColor(const PlatformColor& color) override;
    void showLandingFxFirstPlatform() override;

    /// A picture of which only the middle stretches, and only along the track.
    static Picture loadSkin(const std::string& name, float endPixels);
    /// One more sprite that lies with the fill.
    SpriteRenderer& addSkinLayer(const char* name, const Picture& picture);

protected:
    static bool isInvisible();
    void flash(Vec2 maxScale, Ease fading);
};
