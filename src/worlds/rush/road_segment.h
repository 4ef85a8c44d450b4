// A segment of the rush road as it is seen: a tiled surface, and an obstacle that lights up the side it blocks.
#pragma once

#include <memory>

#include "gameplay/track/rush_platform.h"

struct Material;
struct RoadLook;

class RoadSegment : public RushPlatform {
public:
    static constexpr float WIDTH = 1.24f;

    std::shared_ptr<Material> roadMaterial;
    Node* runner = nullptr;
    Node* model = nullptr;  // of the obstacle
    SpriteRenderer* warning = nullptr;
    SpriteRenderer* beatLine = nullptr;  // across the road, through the perfect point

    void setLength(float newLength) override;
    void setPerfectPointPositionZ(float positionZ) override;
    void lateUpdate() override;

private:
    float age_ = 0;  // seconds since it was laid
};

RoadSegment& buildRoadSegment(Node& parent, const RoadLook& look, std::shared_ptr<Material> roadMaterial, Node& runner);
