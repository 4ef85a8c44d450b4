// The base of every platform. Platforms are pooled: each is laid many times.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "gameplay/track/platform_data.h"

class PerfectPoint;

class VirtualPlatform : public Component {
public:
    /// Of the node whose collider carries the character.
    static constexpr const char* TAG = "VirtualPlatformCollider";

    PerfectPoint* perfectPoint = nullptr;  // may be absent
    Node* fillTransfrom = nullptr;         // where a zigzag platform's pick-up stands

    PlatformData platformData;
    float length = 0;
    bool isRapidPlatform = false;  // too short for a normal jump

    virtual VirtualPlatform& setData(const PlatformData& data);
    virtual void setLength(float newLength) { length = newLength; }
    virtual void setPerfectPointPositionZ(float positionZ);
    virtual void doAppear(std::function<void()> onComplete) { onComplete(); }
    virtual void setIsRapidPlatform(bool isRapid) { isRapidPlatform = isRapid; }
    virtual void showLandingFx() {}
    virtual void setColor(const PlatformColor& /*color*/) {}
    virtual void doColor(const PlatformColor& /*color*/, float /*time*/) {}
    virtual void setPerfectPointPosition(Vec3 position);
    virtual void showLandingFxFirstPlatform();

    /// Shapes the platform as one leg of the zigzag path, which starts at its node and runs `noteLength` to the next
    /// perfect point. Called after `setData`; only platforms that serve that mode need it.
    virtual void shapeZigZagLeg(float /*noteLength*/) {}

    /// The perfect point's sprite is smaller under the zigzag mode's steep camera.
    void setPerfectPointSize();
};
