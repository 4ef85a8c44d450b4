// Colours the four corners of a quad so that it runs from one colour to another.
#pragma once

#include "engine/scene/node.h"

enum class GradientDirection { Vertical, Horizontal };

/// Works on the sprite, or the four-cornered mesh, of its node.
class GradientFilter : public Component {
public:
    /// The start is at the top, or on the left.
    GradientFilter(Color start, Color end, GradientDirection direction = GradientDirection::Vertical)
        : startColor(start), endColor(end), gradientDirection(direction) {}

    void onEnable() override { apply(); }
    /// Call it after changing a colour.
    void apply();

    Color startColor;
    Color endColor;
    GradientDirection gradientDirection;
};
