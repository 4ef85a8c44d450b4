// The platform of the ice sea in the floating and zigzag modes: a block that rises out of the water.
#pragma once

#include "gameplay/track/virtual_platform.h"

class BoxCollider;
class MeshRenderer;

class IcePlatform : public VirtualPlatform {
public:
    static constexpr float WIDTH = 0.8f;
    /// How far a zigzag leg reaches beyond the point where the path turns.
    static constexpr float ZIGZAG_LANDING_LENGTH_OFFSET = 0.18f;

    MeshRenderer* cube = nullptr;      // its node's z scale is the block's length
    Node* container = nullptr;         // turned to the zigzag heading
    Node* translationLayer = nullptr;  // holds all that is seen; rises
    BoxCollider* boxCollider = nullptr;

    VirtualPlatform& setData(const PlatformData& data) override;
    void setLength(float newLength) override;
    void setIsRapidPlatform(bool isRapid) override;
    void doAppear(std::function<void()> onComplete) override;
    void showLandingFx() override;
    void setPerfectPointPosition(Vec3 position) override;
    void shapeZigZagLeg(float noteLength) override;

    /// Lets what is behind it show through, until it next appears.
    void turnClear();
};

/// Its director gives it a material.
IcePlatform& buildIcePlatform(Node& parent);
