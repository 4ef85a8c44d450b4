// A platform of the floating modes: a slab drawn with three sliced sprites. A world's skin derives from it.
#pragma once

#include "gameplay/track/virtual_platform.h"

class BoxCollider;
class SpriteRenderer;

class FloatingPlatform : public VirtualPlatform {
public:
    static constexpr const char* RAYCAST_GROUP_NAME = "PlatformRaycast";
    static constexpr float WIDTH = 0.8f;
    static constexpr int GATE_UPPER_ORDER = 40;
    static constexpr int GATE_MIDDLE_ORDER = 20;
    static constexpr int GATE_LOWER_ORDER = -20;
    static constexpr float OUTLINE_SIZE_OFFSET = 0;
    static constexpr float GLOW_SIZE_OFFSET = 0.86f;

    // The sprites' height is the platform's length.
    SpriteRenderer* glow = nullptr;
    SpriteRenderer* fill = nullptr;
    SpriteRenderer* outline = nullptr;
    Node* rotable = nullptr;           // holds the sprites; turned into a diamond for a rapid platform
    Node* translationLayer = nullptr;  // holds all that is seen; flies in
    BoxCollider* boxCollider = nullptr;

    void setLength(float newLength) override;
    void doAppear(std::function<void()> onComplete) override;
    void setIsRapidPlatform(bool isRapid) override;
    void showLandingFx() override;
    void setColor(const PlatformColor& color) override;
    void doColor(const PlatformColor& color, float time) override;
    void showLandingFxFirstPlatform() override;

    void setLowerGate() { setSortingOrders(GATE_LOWER_ORDER); }
    void setUpperGate() { setSortingOrders(GATE_UPPER_ORDER); }
    void setLittleLowerGate() { setSortingOrders(GATE_MIDDLE_ORDER); }

protected:
    /// Stacks glow, fill, outline and perfect point from that order upward.
    virtual void setSortingOrders(int glowOrder);
    virtual void onDoColorComplete() {}
    /// `length`, or the width for a rapid platform.
    float drawnLength() const;
};
