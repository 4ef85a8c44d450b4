// Lets presses pass through the transparent parts of the image on its node.
#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"

class ImageAlphaHitTestThreshold : public Component, public PointerHandler {
public:
    bool takesPress() const override { return false; }
    bool covers(Vec2 point) override {
        auto* image = node().get<Image>();
        return !image || image->alphaAt(point) >= alphaThreshold;
    }

    float alphaThreshold = 0.1f;
};
