// The base of everything that cameras draw. Solid meshes come first; all else follows by rising sorting order, and
// within one order from far to near.
#pragma once

#include <cstdint>

#include "engine/render/roster.h"
#include "engine/scene/math.h"
#include "engine/scene/motion.h"

class CameraPass;

inline constexpr float PIXELS_PER_UNIT = 100;

class Renderer : public Roster<Renderer> {
public:
    Renderer();

    int sortingOrder = 0;
    /// Adds its light to what lies behind instead of covering it.
    bool additive = false;
    /// Whether it follows the `WorldBend`.
    bool bends = true;

    /// Multiplies everything that it draws. Between frames, as the picture being drawn shows it.
    Color color() const;
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color().a; }
    void setAlpha(float alpha) { color_ = color_.value().withAlpha(alpha); }

private:
    friend class CameraPass;

    virtual bool isSolid() const { return false; }
    virtual void draw(CameraPass& pass) const = 0;

    motion::Shown<Color> color_;
    uint64_t serial_;  // settles ties: what was made later is on top
};
