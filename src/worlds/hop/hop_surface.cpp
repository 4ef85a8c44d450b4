/*
 * Paints the pads' pictures pixel by pixel from a signed distance to a rounded square. For each
 * pixel a Coats object starts empty, takes fills, lines and glows from back to front, and is
 * turned into bytes at the end. The distance gives every coat its shape and its soft edge, so the
 * order of the calls alone decides what covers what.
 */
#include "worlds/hop/hop_surface.h"

#include "engine/render/bitmap.h"
#include "gameplay/hop/platform_hop_view.h"

// Lengths are in pad widths from the pad's middle, with y along the track.
namespace {

constexpr float EDGE_WIDTH = 0.035f;
constexpr float THICKNESS = 0.085f;  // the camera always sees the near side

/// The distance outside the pad's outline; negative within it.
float beyondPad(Vec2 point) {
    // The square is shrunk by the corner radius, measured, and grown again, which rounds it. At
    // (0.5, 0) `past` is (0.17, -0.33), so the result is 0.17 - 0.17 = 0, on the outline; the
    // middle gives -0.33 - 0.17 = -0.5.
    constexpr float CORNER = 0.17f;
    const Vec2 past = glm::abs(point) - (0.5f - CORNER);
    return glm::length(glm::max(past, 0.0f)) + std::min(std::max(past.x, past.y), 0.0f) - CORNER;
}

/// One pixel, painted coat upon coat.
class Coats {
public:
    explicit Coats(float pixelWidth) : pixelWidth_(pixelWidth) {}

    // Coverage is a half on the edge itself and runs from full to none across one pixelWidth_,
    // which smooths the outline.
    void fill(Color color, float distance) { cover(color, clamp01(0.5f - distance / pixelWidth_)); }
    void line(Color color, float distance, float width) { fill(color, std::abs(distance) - width / 2); }
    void glow(Color color, float distance, float reach) {
        const float nearness = 1 - clamp01(std::abs(distance) / reach);
        // The cube makes the light drop fast: halfway to its reach an eighth is left.
        cover(color, nearness * nearness * nearness);
    }

    Pixel pixel() const {
        const Vec4 bytes = sum_ * 255.0f + 0.5f;
        return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
    }

private:
    // The colour is mixed in at alpha 1, so all four channels grow by the same share and stay
    // premultiplied. Half a coat of white on nothing gives 0.5 in each.
    void cover(Color color, float share) { sum_ = glm::mix(sum_, color.withAlpha(1).vector(), color.a * share); }

    float pixelWidth_;
    Vec4 sum_{0};  // premultiplied
};

/// Every skin is the same left and right, so half of it is painted.
Picture paint(int side, const auto& paintPoint) {
    // The side must be even, or the middle column would stay unpainted.
    Bitmap bitmap(side, side);
    const float pixelWidth = HOP_SKIN_SIZE / float(side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side / 2; ++column) {
            Coats coats(1.5f * pixelWidth);
            paintPoint(coats, HOP_SKIN_SIZE / 2 - (Vec2(column, row) + 0.5f) * pixelWidth);
            bitmap.at(column, row) = bitmap.at(side - 1 - column, row) = coats.pixel();
        }
    }
    Picture picture = Picture::fromBitmap(std::move(bitmap));
    picture.warmUp();
    return picture;
}

void paintOrnament(Coats& coats, Vec2 point, Color color) {
    const Vec2 fromCorner = glm::abs(point) - 0.335f;
    if (glm::length(fromCorner) > 0.1f) coats.line(color, beyondPad(point) + 0.09f, 0.01f);
    // The sum measures a diamond, and 0.7, about 1 / sqrt(2), turns it into a true distance to the
    // slanted edge.
    coats.fill(color, (std::abs(fromCorner.x) + std::abs(fromCorner.y) - 0.055f) * 0.7f);
}

void paintTop(Coats& coats, Vec2 point, const PlatformColor& color, HopTrim trim) {
    const float top = beyondPad(point);
    // Shifting the point up by the thickness moves the outline down by it, which gives the near
    // side that the top then partly covers.
    const float foot = beyondPad(point + Vec2(0, THICKNESS));
    coats.glow(color.glow.withAlpha(0.7f), std::max(beyondPad(point + Vec2(0, THICKNESS / 2)), 0.0f), 0.2f);
    coats.fill(mix(color.fill, color.outline, 0.45f).withAlpha(1) * Color::hex(0xB4B0CC), foot);
    coats.fill(mix(color.fill, color.outline, 0.1f * (point.y + 0.5f)).withAlpha(1), top);
    // glow works on the distance without its sign, so without this test the inner light would
    // spill outside the pad.
    if (top < 0) coats.glow(color.outline.withAlpha(0.4f), top, 0.22f);
    // Moving the line by half its width keeps the whole rim inside the outline.
    coats.line(color.outline.withAlpha(1), top + EDGE_WIDTH / 2, EDGE_WIDTH);
    coats.line(Color::white().withAlpha(0.55f), top + EDGE_WIDTH / 2, EDGE_WIDTH / 4);
    if (trim == HopTrim::Ornamented) paintOrnament(coats, point, color.outline.withAlpha(0.85f));
}

}  // namespace

HopPlatformSurface paintHopSurface(const PlatformColor& color, HopTrim trim) {
    return {.stroke = paint(128, [&](Coats& coats, Vec2 point) { coats.line(color.outline, beyondPad(point), 0.02f); }),
            .fill = paint(256, [&](Coats& coats, Vec2 point) { paintTop(coats, point, color, trim); }),
            .shadow =
                paint(64, [&](Coats& coats, Vec2 point) { coats.fill(color.glow.withAlpha(0.4f), beyondPad(point)); })};
}
