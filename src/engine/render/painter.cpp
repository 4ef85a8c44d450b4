/*
 * Turns drawing calls into triangles in the shared sprite batch. A call makes a `Brush` for one
 * rectangle and paint, whose `begin` settles the clip and texture and opens the shape; vertices
 * then follow row by row and are joined into a sheet, or form a fan. Transform and opacity are
 * worked into the vertices as they are added, so changing them later leaves earlier shapes alone.
 * Clips are kept in screen pixels and reach the batch as a scissor when a shape needs it.
 */
#include "engine/render/painter.h"

#include "engine/render/gpu/gpu.h"
#include "engine/render/screen.h"
#include "engine/render/slices.h"

namespace {

constexpr float TURN = glm::two_pi<float>();
constexpr Rect WHOLE{{0, 0}, {1, 1}};

Vec2 clockwiseFromTop(float turns) {
    return {std::sin(turns * TURN), std::cos(turns * TURN)};
}

// Enough to keep a quarter circle within a fifth of a pixel.
int cornerSteps(float radiusInPixels) {
    // The gap between chord and arc grows with the radius and shrinks with the square of the
    // steps, hence the root. A radius of 16 pixels gets 5 steps; the cap of 24 is reached near
    // 369.
    return int(std::clamp(std::ceil(std::sqrt(std::max(radiusInPixels, 0.0f)) * 1.25f), 1.0f, 24.0f));
}

// An outline at some distance outside a rounded rectangle, and how strong the paint is there.
struct Contour {
    float offset;
    float strength;
};

}  // namespace

Transform2 Transform2::of(Vec2 position, float degrees, Vec2 scale) {
    // Positive degrees turn counter-clockwise: 90 makes `up` (-1, 0) and the x axis (0, 1).
    const Vec2 up = clockwiseFromTop(-degrees / 360);
    return {Vec2(up.y, -up.x) * scale.x, up * scale.y, position};
}

Transform2 Transform2::of(const Mat4& matrix) {
    return {matrix[0], matrix[1], matrix[3]};
}

Transform2 Transform2::operator*(const Transform2& inner) const {
    const glm::mat2 axes(xAxis, yAxis);
    return {axes * inner.xAxis, axes * inner.yAxis, (*this)(inner.origin)};
}

Transform2 Transform2::inverse() const {
    const glm::mat2 axes = glm::inverse(glm::mat2(xAxis, yAxis));
    return {axes[0], axes[1], -(axes * origin)};
}

Rect Transform2::bounds(const Rect& rect) const {
    // The sizes of both axes add up, so the box encloses a turned rectangle: a unit square at 45
    // degrees gets sides of about 1.41.
    return Rect::around((*this)(rect.centre()), glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height()));
}

// Lays one paint, and perhaps a picture, over a rectangle, and adds shapes that show parts of it.
class Painter::Brush {
public:
    Brush(Painter& painter, const Rect& rect, const Paint& paint)
        : painter_(painter), batch_(painter.gpu_.sprites), rect_(rect), paint_(paint) {}

    // False when nothing would show. `reach` is how far the shapes go beyond the rectangle.
    bool begin(const Picture& picture = {}, float reach = 0) {
        // The clip comes before the shape is opened, since a new scissor ends the draw call. After
        // false, callers must add nothing.
        if (rect_.isEmpty() || isClear() || !painter_.prepareClipFor(rect_.grown(reach))) return false;
        TextureStore& textures = painter_.gpu_.textures;
        // Picture pixels for each screen pixel: 200 across 50 units at 2 pixels a unit make 2. The
        // smaller axis decides below, so the one that is shrunk less stays sharp.
        const Vec2 density = picture.size() * crop.size() / (rect_.size() * painter_.pixelsPerUnit_);
        use(picture ? textures.flat(picture, pixelDensity.value_or(std::min(density.x, density.y)))
                    : textures.flatWhite(batch_.texture()));
        return true;
    }

    bool isClear() const { return std::max(paint_.from.a, paint_.to.a) * painter_.opacity_ <= 0; }

    void use(const Region& region) {
        region_ = region;
        // The fainter end of the gradient decides, after opacity, for one translucent corner is
        // enough to let the background through.
        const bool solid =
            hardEdged && !paint_.additive && std::min(paint_.from.a, paint_.to.a) * painter_.opacity_ >= 1;
        batch_.begin(region, solid);
    }

    void add(Vec2 point, Vec2 pictureShare, float strength) {
        Color color = paint_.from;
        if (paint_.to != paint_.from) {
            const Vec2 way = paint_.end - paint_.start;
            // Projects the point onto the line from start to end, in shares of the rectangle, and
            // holds the end colours beyond it. From (0, 0) to (0, 1), a point at half height gets
            // an even mix.
            color =
                mix(paint_.from, paint_.to, clamp01(glm::dot(shareAt(point) - paint_.start, way) / glm::dot(way, way)));
        }
        color.a *= strength * painter_.opacity_;
        batch_.add(
            {Vec3(painter_.transform_(point), 0), 0, region_.at(pictureShare), premultiplied(color, paint_.additive)});
    }

    void add(Vec2 point, float strength = 1) { add(point, crop.min + crop.size() * shareAt(point), strength); }

    // `part` is in shares of the rectangle.
    void addPart(const Rect& part) {
        // Points map to the picture by their place in the rectangle, so a part uncovers its own
        // piece of the picture instead of squeezing the whole into it.
        for (const float y : {part.min.y, part.max.y}) {
            for (const float x : {part.min.x, part.max.x}) add(pointAt({x, y}));
        }
        batch_.joinRows(2);
    }

    void addSweep(float amount, float direction) {
        const auto addSpoke = [&](float turns) {
            const Vec2 spoke = clockwiseFromTop(turns * direction);
            // Dividing by the larger component pushes the spoke out to the rectangle's edge: an
            // eighth of a turn lands exactly on a corner.
            add(pointAt(0.5f + 0.5f * spoke / std::max(std::abs(spoke.x), std::abs(spoke.y))));
        };
        add(rect_.centre());
        addSpoke(0);
        uint32_t last = 1;
        // Spokes go to the corners passed and then to the end itself. An amount of 0.5 gives 0,
        // 0.125, 0.375 and 0.5, three triangles in all.
        for (float corner = 0.125f; corner - 0.25f < amount; corner += 0.25f, ++last) {
            addSpoke(std::min(corner, amount));
            batch_.triangle(0, last, last + 1);
        }
    }

    // Contours come from the inside out. Within the first, the paint is even.
    void addContours(float radius, std::span<const Contour> contours) {
        const float halfSide = std::min(rect_.width(), rect_.height()) / 2;
        radius = std::clamp(radius, 0.0f, halfSide);
        // The outermost contour sets the steps for all, because `joinRows` needs rows of equal
        // length.
        const int steps = cornerSteps((radius + contours.back().offset) * painter_.pixelsPerUnit_);
        for (const Contour& contour : contours) {
            // An inset beyond the middle would turn the rectangle inside out.
            const float offset = std::max(contour.offset, -halfSide);
            addContour(rect_.grown(offset), std::max(radius + offset, 0.0f), steps, contour.strength);
        }
        // Four corners of steps + 1 vertices; the repeated first vertex that closes the ring makes
        // each row one longer.
        const uint32_t count = 4 * (steps + 1);
        batch_.joinRows(count + 1);
        // An innermost contour without strength belongs to a ring, whose middle stays empty.
        if (contours.front().strength <= 0) return;
        // Level bands between the right side and its mirror image on the left.
        for (uint32_t right = 0; right + 1 < count / 2; ++right) {
            // Vertex 0 and the last before the repeat are level at the top, and both walk
            // downwards. With one step the count is 8, and the pairs are 0 and 7, 1 and 6, 2 and
            // 5, 3 and 4.
            const uint32_t left = count - 1 - right;
            batch_.triangle(right, right + 1, left);
            batch_.triangle(left, right + 1, left - 1);
        }
    }

    // Half of the width over which an edge fades.
    float feather() const { return 0.5f / painter_.pixelsPerUnit_; }
    Vec2 pointAt(Vec2 share) const { return rect_.min + rect_.size() * share; }

    // Set these before `begin`, which reads them to choose the picture's level and to tell whether
    // the shape is solid.
    Rect crop = WHOLE;  // the part of the picture that covers the rectangle
    std::optional<float> pixelDensity;
    bool hardEdged = false;

private:
    Vec2 shareAt(Vec2 point) const { return (point - rect_.min) / glm::max(rect_.size(), 1e-6f); }

    // Clockwise from the top of the top right corner, and back to it.
    void addContour(const Rect& outer, float radius, int steps, float strength) {
        const Rect inner = outer.grown(-radius);
        const Vec2 centres[] = {inner.max, {inner.max.x, inner.min.y}, inner.min, {inner.min.x, inner.max.y}};
        const Vec2 step = clockwiseFromTop(0.25f / steps);
        Vec2 spoke(0, radius);
        for (const Vec2 centre : centres) {
            add(centre + spoke, strength);
            for (int i = 0; i < steps; ++i) {
                // Turns the spoke clockwise by one step without a new sine and cosine. It carries
                // on from corner to corner, and the gaps between corners become the straight
                // sides.
                spoke = {spoke.x * step.y + spoke.y * step.x, spoke.y * step.y - spoke.x * step.x};
                add(centre + spoke, strength);
            }
        }
        // Starts again from the exact spoke, so rounding built up over the turn can't leave a gap.
        add(centres[0] + Vec2(0, radius), strength);
    }

    Painter& painter_;
    SpriteBatch& batch_;
    Rect rect_;
    // Held by reference, so the paint must outlive the brush.
    const Paint& paint_;
    Region region_;
};

void Painter::setTransform(const Transform2& transform) {
    transform_ = transform;
    // The longer axis counts, and the floor keeps the divisions for density and feather finite.
    pixelsPerUnit_ = std::max({glm::length(transform.xAxis), glm::length(transform.yAxis), 1e-6f});
}

void Painter::pushClip(const Rect& rect) {
    // Stored in screen pixels, so later transforms don't move it. Nested clips can only shrink,
    // and a turned rectangle clips to its bounding box.
    clips_.push_back(transform_.bounds(rect).intersection(clip()));
}

void Painter::popClip() {
    clips_.pop_back();
}

Rect Painter::clip() const {
    return clips_.empty() ? Rect{Vec2(0), screen::size()} : clips_.back();
}

void Painter::reset() {
    setTransform({});
    opacity_ = 1;
    clips_.clear();
    // Cleared along with the batch's scissor, since `prepareClipFor` takes this field for the one
    // in force.
    scissor_.reset();
    gpu_.sprites.setScissor(std::nullopt);
}

void Painter::picture(const Picture& picture, const Rect& rect, const Paint& paint) {
    filledPicture(picture, rect, FillFrom::Left, 1, paint);
}

void Painter::slicedPicture(const Picture& picture, const Rect& rect, const Paint& paint, float borderScale) {
    const Borders& borders = picture.borders();
    if (!picture || borders == Borders{}) return this->picture(picture, rect, paint);
    Brush brush(*this, rect, paint);
    // The borders keep this scale while the middle stretches, so the density follows them and not
    // the whole rectangle. A scale of 0.5 at one pixel a unit gives 2.
    brush.pixelDensity = 1 / (borderScale * pixelsPerUnit_);
    if (!brush.begin(picture)) return;
    const auto columns = sliceCuts(rect.width(), picture.size().x, borders.left, borders.right, borderScale);
    for (const Cut row : sliceCuts(rect.height(), picture.size().y, borders.bottom, borders.top, borderScale)) {
        for (const Cut column : columns) {
            brush.add(brush.pointAt({column.place, row.place}), {column.picture, row.picture}, 1);
        }
    }
    gpu_.sprites.joinRows(columns.size());
}

void Painter::filledPicture(const Picture& picture, const Rect& rect, FillFrom from, float amount, const Paint& paint) {
    Brush brush(*this, rect, paint);
    brush.hardEdged = true;
    amount = clamp01(amount);
    if (amount == 0 || !brush.begin(picture)) return;
    switch (from) {
        case FillFrom::Left: return brush.addPart({{0, 0}, {amount, 1}});
        case FillFrom::Right: return brush.addPart({{1 - amount, 0}, {1, 1}});
        case FillFrom::Bottom: return brush.addPart({{0, 0}, {1, amount}});
        case FillFrom::Top: return brush.addPart({{0, 1 - amount}, {1, 1}});
        case FillFrom::Clockwise: return brush.addSweep(amount, 1);
        case FillFrom::CounterClockwise: return brush.addSweep(amount, -1);
    }
}

void Painter::roundedPicture(const Picture& picture, const Rect& rect, float radius, const Paint& paint) {
    Brush brush(*this, rect, paint);
    if (picture && !rect.isEmpty()) {
        const Vec2 stretch = rect.size() / picture.size();
        // Fills the rectangle without distortion by cutting off what is too long. A square picture
        // in a 200 by 100 rectangle has a crop of (1, 0.5), the middle half of its height.
        brush.crop = Rect::around(Vec2(0.5f), stretch / std::max(stretch.x, stretch.y));
    }
    if (!brush.begin(picture)) return;
    if (radius <= 0) return brush.addPart(WHOLE);
    brush.addContours(radius, std::array{Contour{-brush.feather(), 1}, Contour{brush.feather(), 0}});
}

void Painter::roundedRect(const Rect& rect, float radius, const Paint& paint) {
    roundedPicture({}, rect, radius, paint);
}

void Painter::circle(Vec2 centre, float radius, const Paint& paint) {
    roundedRect(Rect::around(centre, Vec2(2 * radius)), radius, paint);
}

void Painter::outline(const Rect& rect, float radius, float width, const Paint& paint) {
    Brush brush(*this, rect, paint);
    if (width <= 0 || !brush.begin()) return;
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float feather = brush.feather();
    // A width of 0.5 at one pixel a unit gets strength 0.5 and is widened to 1. The two middle
    // contours then coincide.
    const float strength = std::min(width / (2 * feather), 1.0f);
    width = std::max(width, 2 * feather);
    const Contour contours[] = {
        {-width - feather, 0}, {-width + feather, strength}, {-feather, strength}, {feather, 0}};
    brush.addContours(radius, contours);
}

void Painter::glow(const Rect& rect, float radius, float spread, const Paint& paint) {
    Brush brush(*this, rect, paint);
    // The reach counts the glow into the clip test, so it still shows when the rectangle itself
    // lies outside.
    if (!brush.begin({}, spread)) return;
    // The inner fade stops at the middle of the rectangle, however wide the spread, so that
    // contours don't cross.
    const float inward = std::min({spread, rect.width() / 2, rect.height() / 2});
    const Contour contours[] = {{-inward, 1},           {-0.5f * inward, 0.86f}, {0, 0.5f},
                                {0.3f * spread, 0.24f}, {0.62f * spread, 0.07f}, {spread, 0}};
    brush.addContours(radius, contours);
}

void Painter::arc(Vec2 centre, float radius, float width, float amount, const Paint& paint) {
    const Rect rect = Rect::around(centre, Vec2(2 * radius));
    if (amount >= 1) return outline(rect, radius, width, paint);
    Brush brush(*this, rect, paint);
    if (amount <= 0 || !brush.begin()) return;

    const float half = width / 2;
    // `radius` is the outer edge, so the middle of the line lies `half` further in. Capping the
    // feather there keeps the inner two contours of a thin line from changing places.
    const float feather = std::min(brush.feather(), half);
    const Contour section[] = {{-half - feather, 0}, {-half + feather, 1}, {half - feather, 1}, {half + feather, 0}};
    // Each end is rounded by folding the cross-section's two halves together, a quarter turn each.
    const auto addSection = [&](float turns, float fold) {
        const Vec2 outward = clockwiseFromTop(turns);
        const Vec2 onward(outward.y, -outward.x);
        // At fold 0 the section lies straight across the line. At 1 or -1 both halves lie on top
        // of each other, pointing onward or back, which closes the tip.
        const Vec2 bend = clockwiseFromTop(fold / 4);
        for (const auto [offset, strength] : section) {
            brush.add(centre + outward * (radius - half + offset * bend.y) + onward * std::abs(offset) * bend.x,
                      strength);
        }
    };
    const int endSteps = cornerSteps(half * pixelsPerUnit_);
    const int steps = int(std::ceil(4 * cornerSteps(radius * pixelsPerUnit_) * amount));
    // Fold 0 is left to the arc itself, so no section is doubled: with two end steps the folds are
    // -1, -0.5, the arc at 0, then 0.5 and 1.
    for (int i = endSteps; i > 0; --i) addSection(0, -float(i) / endSteps);
    for (int i = 0; i <= steps; ++i) addSection(amount * i / steps, 0);
    for (int i = 1; i <= endSteps; ++i) addSection(amount, float(i) / endSteps);
    gpu_.sprites.joinRows(std::size(section));
}

void Painter::text(const TextLayout& layout, const Rect& box, const Paint& paint) {
    glyphs(layout, box, paint, false);
}

void Painter::textGlow(const TextLayout& layout, const Rect& box, const Paint& paint) {
    glyphs(layout, box, paint, true);
}

void Painter::glyphs(const TextLayout& layout, const Rect& box, const Paint& paint, bool blurred) {
    Brush brush(*this, box, paint);
    if (brush.isClear()) return;
    gpu_.textures.forEachGlyph(layout, box, pixelsPerUnit_, blurred, [&](const Region& region, const Rect& rect) {
        // Glyphs skip `begin`: each has its own clip test and region, while a gradient still spans
        // the whole box, the brush's rectangle.
        if (!prepareClipFor(rect)) return;
        brush.use(region);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            brush.add(rect.min + rect.size() * corner, corner, 1);
        }
        gpu_.sprites.joinRows(2);
    });
}

// A change of scissor ends a draw call, so the one in force is kept as long as it cuts shapes just as the clip would.
bool Painter::prepareClipFor(const Rect& rect) {
    // The extra pixel leaves room for feathered edges, which reach half a pixel outside.
    const Rect bounds = transform_.bounds(rect).grown(1).intersection({Vec2(0), screen::size()});
    const Rect shown = bounds.intersection(clip());
    if (shown.isEmpty()) return false;
    // Compares what each would leave of this shape. With a scissor of 0 to 100 and a clip of 0 to
    // 50, bounds from 10 to 40 come out alike and change nothing, while bounds reaching 60 need
    // the new scissor.
    if (shown != (scissor_ ? bounds.intersection(*scissor_) : bounds)) {
        scissor_ = clip();
        // Clips count from the viewport's corner, the scissor from the framebuffer's.
        gpu_.sprites.setScissor(Rect{scissor_->min + gpu_.viewport.min, scissor_->max + gpu_.viewport.min});
    }
    return true;
}
