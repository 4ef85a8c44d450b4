// One leg of the zigzag path, and the pooled pieces that finish its ends.
#pragma once

#include "gameplay/track/virtual_platform.h"

class BoxCollider;
class SpriteRenderer;
class ZigZagBridgeFactory;

/// The three sprites of a leg or a piece.
struct ZigZagSprites {
    SpriteRenderer* fill = nullptr;
    SpriteRenderer* outline = nullptr;
    SpriteRenderer* glow = nullptr;  // may be absent

    void paint(const PlatformColor& color) const;
    void paint(const PlatformColor& color, float time) const;
};

/// A bridge has its origin on the perfect point and is drawn for a turn of 45 degrees to the right: it reaches
/// `BRIDGE_LENGTH` back along -z and as far along the new heading. A tail closes a straight end: it reaches from its
/// origin `TAIL_LENGTH` along +z. The layout mirrors both by their scale.
class ZigZagBridge : public Component, public ZigZagSprites {
public:
    bool isBridge = false;

    void setColor(const PlatformColor& color) { paint(color); }
    void doColor(const PlatformColor& color, float time) { paint(color, time); }
};

class ZigZagPlatform : public VirtualPlatform, public ZigZagSprites {
public:
    static constexpr float WIDTH = 0.8f;
    static constexpr float TAIL_LENGTH = 0.1f;
    static constexpr float BRIDGE_LENGTH = 0.2105f;
    static constexpr float BRIDGE_LANDING_LENGTH = 0.41f;
    static constexpr float LENGTH_CUT_FOR_AA = 0.02f;

    Node* translationLayer = nullptr;  // turned to the heading
    Node* raycastLayer = nullptr;      // at the middle of the leg; holds the sprites and the collider
    BoxCollider* boxCollider = nullptr;

    /// The pieces in use, or null. At a straight end `bridge` holds a tail.
    ZigZagBridge* bridge = nullptr;
    ZigZagBridge* tail = nullptr;
    ZigZagBridgeFactory* bridgeFactory = nullptr;

    void setBridgeFactory(ZigZagBridgeFactory& factory) { bridgeFactory = &factory; }
    ZigZagBridge& getAvailableZigZagBridge() const;
    ZigZagBridge& getAvailableZigZagTail() const;

    VirtualPlatform& setData(const PlatformData& data) override;
    void setLength(float newLength) override;
    void setColor(const PlatformColor& color) override;
    void doColor(const PlatformColor& color, float time) override;
    void setPerfectPointPosition(Vec3 position) override;
    void shapeZigZagLeg(float noteLength) override;

private:
    ZigZagBridge* attach(ZigZagBridge& piece, float z, Vec3 scale) const;
};
