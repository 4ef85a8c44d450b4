// The floating platform of the landscapes: an inlaid slab in a bright frame.
#pragma once

#include "worlds/pack/flashing_platform.h"

class Theme4FloatingPlatform : public FlashingPlatform {
public:
    static constexpr float OUTLINE_SIZE_OFFSET = 0.1f;
    static constexpr float DECOR_OUTLINE_X_OFFSET = -0.04f;
    static constexpr Vec2 FX_LANDING_MAX_SCALE{1.5f, 1.15f};

    // Two ornaments. A platform wears one of them, a rapid one neither.
    SpriteRenderer* outline2 = nullptr;
    SpriteRenderer* outline3 = nullptr;

    void setLength(float newLength) override;
    void setColor(const PlatformColor& color) override;
    void showLandingFx() override;

protected:
    /// The outline is a plate beneath the fill.
    void setSortingOrders(int glowOrder) override;
    void onDoColorComplete() override;
};

/// `skin` is the folder of its ornaments.
Theme4FloatingPlatform& buildTheme4FloatingPlatform(Node& parent, const std::string& skin);
