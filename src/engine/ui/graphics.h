// Shapes, pictures and gauges.
#pragma once

#include <string_view>

#include "engine/ui/widget.h"

/// A radius that makes a pill or a circle of any box.
inline constexpr float ROUND = 1e4f;

/// A rounded rectangle. Its colour is that of its filling; to fade its outline and glow too, use a `CanvasGroup`.
class Shape : public Placeable<Shape, Graphic> {
public:
    explicit Shape(const Paint& fill = {}, float radius = 0) : radius_(radius) { paint_ = fill; }

    Shape& fill(const Paint& fill);
    Shape& radius(float radius);
    Shape& outline(const Paint& paint, float width = 2);
    /// Also a drop shadow, when dark.
    Shape& glow(Color color, float spread = 16);

    void paint(Painter& painter, const Rect& rect) override;

private:
    float radius_;
    Paint outline_;
    float outlineWidth_ = 0;
    Color glow_;
    float glowSpread_ = 0;
};

/// A picture, as large as fits its box without distortion. `FIT` is its size in pixels. An empty one draws nothing.
class Image : public Placeable<Image, Graphic> {
public:
    explicit Image(Picture picture = {}) : picture_(std::move(picture)) {}

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    void setPicture(std::string_view name) { setPicture(Picture::load(name)); }

    Image& tint(const Paint& paint);
    Image& additive();
    /// Takes the shape of the box; the borders of a sliced picture keep theirs.
    Image& stretched();
    /// Covers the box, cropped, with rounded corners.
    Image& cover(float radius = 0);

    /// The picture's alpha at a point of the node's space.
    float alphaAt(Vec2 point);

    void paint(Painter& painter, const Rect& rect) override;
    float naturalWidth() override;
    float naturalHeight(float width) override;

private:
    enum class Mode { Contain, Stretch, Cover };

    Rect shownIn(const Rect& rect) const;

    Picture picture_;
    Mode mode_ = Mode::Contain;
    float radius_ = 0;
};

/// A track that fills from 0 to 1: a bar along the longer side of its box, or a ring.
class ProgressBar : public Placeable<ProgressBar, Graphic> {
public:
    ProgressBar(const Paint& fill, Color track) : track_(track) { paint_ = fill; }

    float value() const { return value_; }
    void setValue(float value) { value_ = clamp01(value); }
    ProgressBar& ring(float thickness);

    void paint(Painter& painter, const Rect& rect) override;

private:
    Color track_;
    motion::Shown<float> value_ = 0;
    float ringThickness_ = 0;
};

/// Keeps a box turning clockwise, whatever the time scale.
class Spin : public Widget {
public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

    void adjustLook(Look& look) const override;

private:
    float speed_;
};
