// The floating platform of the galaxies: a slab with a glowing edge that flashes when it is landed on.
#pragma once

#include "worlds/pack/flashing_platform.h"

class Theme1FloatingPlatform : public FlashingPlatform {
public:
    static constexpr float OUTLINE_SIZE_OFFSET = 0.06f;
    static constexpr float OUTLINE2_SIZE_OFFSET = 0.06f;
    static constexpr Vec2 FX_LANDING_MAX_SCALE{1.5f, 1.18f};

    SpriteRenderer* outline2 = nullptr;  // keeps its own colour

    void setLength(float newLength) override;
    void setColor(const PlatformColor& color) override;
    void showLandingFx() override;

protected:
    void setSortingOrders(int glowOrder) override;
};

/// `skin` is the folder of its pictures.
Theme1FloatingPlatform& buildTheme1FloatingPlatform(Node& parent, const std::string& skin, Color perfectPoint);
