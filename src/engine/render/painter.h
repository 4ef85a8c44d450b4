// Flat drawing over the cameras: pictures, smooth shapes and text, batched in the order they are given.
// Coordinates have y up and pass through the current transform to screen pixels, (0, 0) at the bottom left.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/math.h"

class TextLayout;
struct Gpu;

/// An affine map of the plane.
struct Transform2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform2 of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    /// What `matrix` does to the plane z = 0.
    static Transform2 of(const Mat4& matrix);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform2 operator*(const Transform2& inner) const;
    Transform2 inverse() const;
    Rect bounds(const Rect& rect) const;
};

/// One colour, or a straight gradient between two points given as fractions of the painted rectangle.
struct Paint {
    Color from;
    Color to;
    Vec2 start{0, 1};
    Vec2 end{0, 0};
    bool additive = false;

    Paint(Color color = {1, 1, 1, 1}) : from(color), to(color) {}
    Paint(Color first, Color last, Vec2 firstAt, Vec2 lastAt) : from(first), to(last), start(firstAt), end(lastAt) {}

    static Paint vertical(Color top, Color bottom) { return {top, bottom, {0, 1}, {0, 0}}; }
    static Paint horizontal(Color left, Color right) { return {left, right, {0, 0}, {1, 0}}; }
    static Paint diagonal(Color topLeft, Color bottomRight) { return {topLeft, bottomRight, {0, 1}, {1, 0}}; }
};

/// Where a partly filled picture grows from. The two radial kinds start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

class Painter {
public:
    explicit Painter(Gpu& gpu) : gpu_(gpu) {}

    void setTransform(const Transform2& transform);
    const Transform2& transform() const { return transform_; }

    /// Multiplies the alpha of all that follows.
    void setOpacity(float opacity) { opacity_ = opacity; }

    /// Limits drawing to the screen bounds of `rect`, within the clip that was in force.
    void pushClip(const Rect& rect);
    void popClip();

    /// An empty picture draws as plain white. The paint multiplies it.
    void picture(const Picture& picture, const Rect& rect, const Paint& paint = {});
    /// Stretches only what lies within the picture's borders; a border pixel is `borderScale` units.
    void slicedPicture(const Picture& picture, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    void filledPicture(const Picture& picture, const Rect& rect, FillFrom from, float amount, const Paint& paint = {});
    /// Covers `rect`, cropping what does not fit its shape.
    void roundedPicture(const Picture& picture, const Rect& rect, float radius, const Paint& paint = {});

    /// A radius is limited to half the shorter side, so a large one gives a pill or a circle.
    void roundedRect(const Rect& rect, float radius, const Paint& paint);
    void circle(Vec2 centre, float radius, const Paint& paint);
    /// A line of `width` just inside the rounded rectangle.
    void outline(const Rect& rect, float radius, float width, const Paint& paint);
    /// The rounded rectangle blurred: half as strong at its edge, gone `spread` outside it. Also a drop shadow.
    void glow(const Rect& rect, float radius, float spread, const Paint& paint);
    /// A ring of `width` inside `radius`, drawn for `amount` of a turn clockwise from twelve o'clock, with round ends.
    void arc(Vec2 centre, float radius, float width, float amount, const Paint& paint);

    /// Aligned in `box` by the layout's style. The box neither wraps nor clips it.
    void text(const TextLayout& layout, const Rect& box, const Paint& paint);
    /// A soft halo or shadow of the same text, to be drawn before it.
    void textGlow(const TextLayout& layout, const Rect& box, const Paint& paint);

    /// Drops the transform, the opacity and every clip.
    void reset();

private:
    class Brush;

    Rect clip() const;
    bool prepareClipFor(const Rect& rect);
    void glyphs(const TextLayout& layout, const Rect& box, const Paint& paint, bool blurred);

    Gpu& gpu_;
    Transform2 transform_;
    float pixelsPerUnit_ = 1;
    float opacity_ = 1;
    std::vector<Rect> clips_;
    std::optional<Rect> scissor_;
};
