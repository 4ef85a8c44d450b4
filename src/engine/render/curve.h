// Authored shapes over a time of 0 to 1: numbers and colours.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/math.h"

/// Keys come in rising time. Before the first and after the last, the value stays level.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// 1 throughout.
    Curve() = default;
    /// Straight from key to key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// Eases out of each key and into the next.
    static Curve smooth(std::initializer_list<Key> keys);
    static Curve easeInOut() { return smooth({{0, 0}, {1, 1}}); }

    float operator()(float time) const;

private:
    std::vector<Key> keys_;
    bool smooth_ = false;
};

class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    /// White throughout.
    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : keys_(keys) {}

    static Gradient between(Color first, Color last) { return {{0, first}, {1, last}}; }
    static Gradient fadeOut(Color color = {}) { return between(color, color.withAlpha(0)); }
    /// Fully there from `share` of the time to 1 - `share`.
    static Gradient fadeInOut(float share = 0.2f);

    Color operator()(float time) const;

private:
    std::vector<Key> keys_;
};
