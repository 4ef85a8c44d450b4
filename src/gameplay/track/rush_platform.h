// One segment of the rush road, with an obstacle on one side of its far end.
#pragma once

#include "gameplay/track/virtual_platform.h"

class SpriteRenderer;

class RushObstacle : public Component {
public:
    /// Stands at the middle of the road with its model on the left (-x), and is turned round to block the right.
    Node* obstacle = nullptr;

    /// `direction` is the side that stays free.
    void setDirection(int direction);
};

class RushPlatform : public VirtualPlatform {
public:
    RushObstacle* rushObstacle = nullptr;
    SpriteRenderer* imageRoad = nullptr;
    Node* recycleTrigger = nullptr;  // at the far end

    void setLength(float newLength) override;
    void setPerfectPointPositionZ(float positionZ) override;
    void hideObstacle();
};
