// A picture in its node's x-y plane, seen from both sides, at 100 pixels to the unit. Pitch the node by 90 degrees to
// lay it on the ground with its top pointing forward.
#pragma once

#include <array>
#include <optional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

/// For the pictures between frames.
inline std::array<Color, 4> mix(const std::array<Color, 4>& from, const std::array<Color, 4>& to, float share) {
    return {mix(from[0], to[0], share), mix(from[1], to[1], share), mix(from[2], to[2], share),
            mix(from[3], to[3], share)};
}

class SpriteRenderer : public Renderer {
public:
    /// Without a picture it is a plain rectangle, once it has a size.
    explicit SpriteRenderer(Picture picture = {}, int order = 0);
    explicit SpriteRenderer(std::string_view pictureName, int order = 0);

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);

    /// In units; the picture's own until set. A picture with borders (`Picture::sliced`) stretches only its middle.
    Vec2 size() const;
    void setSize(Vec2 size) { size_ = size; }

    /// The point that sits on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    /// Of the picture's pixels; it sets how wide borders and tiles are.
    float pixelsPerUnit = PIXELS_PER_UNIT;
    /// Repeats the picture over the size instead of stretching it.
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;
    /// Lies parallel to the camera's view plane, keeping only the node's local roll.
    bool billboard = false;
    /// Bottom left, bottom right, top left, top right.
    motion::Shown<std::array<Color, 4>> cornerColors = std::array<Color, 4>{};

    /// Draws the picture's inscribed circle as a whirlpool.
    struct BlackHole {
        float hole = 0;        // the radius of the empty middle: 0 is none, 0.5 swallows everything
        float distortion = 0;  // turns by which the middle is twisted against the rim
    };
    std::optional<BlackHole> blackHole;

private:
    struct Plane;

    void draw(CameraPass& pass) const override;
    void drawRectangle(CameraPass& pass, const Plane& plane) const;
    void drawBlackHole(CameraPass& pass, const Plane& plane) const;

    Picture picture_;
    std::optional<Vec2> size_;
};
