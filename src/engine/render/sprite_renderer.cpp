/*
 * Turns a sprite into a grid of points for the pass's sprite batch. draw() builds the world
 * rectangle as a corner and two edge vectors, then hands it to drawBlackHole() or drawRectangle().
 * The latter cuts each axis on its own, sliced or tiled, and crosses the rows with the columns.
 * Both paths call begin(), add points row by row and end with joinRows(), whose argument has to
 * match the number of points in a row.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/gpu/camera_pass.h"
#include "engine/render/slices.h"
#include "engine/scene/node.h"

namespace {

constexpr float TURN = glm::two_pi<float>();
constexpr float STRIP_LENGTH = 1.25f;  // units along z that stay straight in a bent world
constexpr float MAX_CELLS = 256;

// One axis of a sprite.
struct Axis {
    float length;  // units
    float pixels;
    float lowBorder;
    float highBorder;
    float bentLength;  // how far it runs along the world's z, where that bends
};

// Continues the cuts to `to`, in strips short enough to follow the bend.
void extend(std::vector<Cut>& cuts, Cut to, float bentLength) {
    // Copied, because push_back may move the storage that back() refers to. The list must already
    // hold a cut.
    const Cut from = cuts.back();
    // A stretch over the whole of an axis that runs 5 units along z gives 5 / 1.25 = 4 strips. A
    // bentLength of 0 is raised to one strip, which adds just `to`.
    const float strips = std::clamp(std::ceil((to.place - from.place) * bentLength / STRIP_LENGTH), 1.0f, MAX_CELLS);
    for (float strip = 1; strip <= strips; ++strip) {
        cuts.push_back(
            {glm::mix(from.place, to.place, strip / strips), glm::mix(from.picture, to.picture, strip / strips)});
    }
}

void cutSliced(std::vector<Cut>& cuts, const Axis& axis, float pixelsPerUnit) {
    // The seed equals the first slice cut, which is therefore skipped below, as is the cut of a
    // border of width 0. An axis of 2 units and 100 pixels with borders of 20, at 100 pixels to
    // the unit, has places 0, 0.1, 0.9, 1 and picture shares 0, 0.2, 0.8, 1.
    cuts.assign(1, {});
    for (const Cut cut : sliceCuts(axis.length, axis.pixels, axis.lowBorder, axis.highBorder, 1 / pixelsPerUnit)) {
        if (cut.place != cuts.back().place || cut.picture != cuts.back().picture) extend(cuts, cut, axis.bentLength);
    }
}

void cutTiled(std::vector<Cut>& cuts, const Axis& axis, float pixelsPerUnit) {
    cuts.clear();
    // 2.5 units of a 100 pixel picture at 100 pixels to the unit make 2.5 tiles, the last ending
    // at picture share 0.5. Above the cap the tiles grow longer instead of more numerous.
    const float tiles = std::min(axis.length * pixelsPerUnit / axis.pixels, MAX_CELLS);
    for (float tile = 0; tile < tiles; ++tile) {
        const float part = std::min(tiles - tile, 1.0f);
        // Each tile starts again at picture share 0, in the place where the one before ended at 1.
        // The cell between those two cuts has no width, so all tiles fit in one grid.
        cuts.push_back({tile / tiles, 0});
        extend(cuts, {(tile + part) / tiles, part}, axis.bentLength);
    }
}

}  // namespace

// The sprite's rectangle in the world.
struct SpriteRenderer::Plane {
    Vec3 corner;
    Vec3 across;
    Vec3 along;

    Vec3 at(Vec2 share) const { return corner + across * share.x + along * share.y; }
};

SpriteRenderer::SpriteRenderer(Picture picture, int order) {
    sortingOrder = order;
    setPicture(std::move(picture));
}

SpriteRenderer::SpriteRenderer(std::string_view pictureName, int order)
    : SpriteRenderer(Picture::load(pictureName), order) {}

void SpriteRenderer::setPicture(Picture picture) {
    picture_ = std::move(picture);
    picture_.warmUp();
}

Vec2 SpriteRenderer::size() const {
    return size_.value_or(picture_.size() / pixelsPerUnit);
}

void SpriteRenderer::draw(CameraPass& pass) const {
    const Vec2 extent = size();
    // Written as a negation so that a NaN extent is turned away too.
    if (!(extent.x > 0 && extent.y > 0)) return;
    const Mat4& world = node().worldMatrix();
    Vec3 across = world[0];
    Vec3 along = world[1];
    if (billboard) {
        // The axes come from the camera, so the node's scale is put back through the lengths of
        // its own axes.
        const float roll = glm::radians(node().localAngles().z);
        across = (pass.right() * std::cos(roll) + pass.up() * std::sin(roll)) * glm::length(across);
        along = (pass.up() * std::cos(roll) - pass.right() * std::sin(roll)) * glm::length(along);
    }
    // Flipping reverses an edge before the corner is derived from it, so the pivot stays on the
    // node. With a width of 2 and pivot.x of 0.25, a flipped sprite runs from 0.5 to -1.5.
    across *= flipX ? -extent.x : extent.x;
    along *= flipY ? -extent.y : extent.y;
    const Plane plane{node().position() - across * pivot.x - along * pivot.y, across, along};
    if (blackHole) {
        drawBlackHole(pass, plane);
    } else {
        drawRectangle(pass, plane);
    }
}

void SpriteRenderer::drawRectangle(CameraPass& pass, const Plane& plane) const {
    // Static to keep their capacity from one draw to the next. All sprites share them, so two
    // draws must not overlap.
    static std::vector<Cut> columns;
    static std::vector<Cut> rows;
    const Borders& borders = picture_.borders();
    // At least 1, since the cuts divide by it and there may be no picture.
    const Vec2 pixels = glm::max(picture_.size(), 1.0f);
    const Vec2 bentLength = bends && pass.isBent() ? glm::abs(Vec2(plane.across.z, plane.along.z)) : Vec2(0);
    const auto cut = tiled && picture_ ? cutTiled : cutSliced;
    cut(columns, {size().x, pixels.x, borders.left, borders.right, bentLength.x}, pixelsPerUnit);
    cut(rows, {size().y, pixels.y, borders.bottom, borders.top, bentLength.y}, pixelsPerUnit);

    const Region region = pass.regionOf(picture_);
    const Color tint = color();
    const std::array<Color, 4> corners = cornerColors.shown(node().wasCut());
    // A corner hides what is behind only if its alpha times the tint's reaches 1; one weaker
    // corner is enough to clear the flag for the sprite.
    const auto hides = [tint](Color corner) { return corner.a * tint.a >= 1; };
    SpriteBatch& batch = pass.sprites();
    batch.begin(region, !additive && std::ranges::all_of(corners, hides));
    for (const Cut row : rows) {
        const Color left = mix(corners[0], corners[2], row.place) * tint;
        const Color right = mix(corners[1], corners[3], row.place) * tint;
        for (const Cut column : columns) {
            batch.add({plane.at({column.place, row.place}), float(bends), region.at({column.picture, row.picture}),
                       premultiplied(mix(left, right, column.place), additive)});
        }
    }
    batch.joinRows(columns.size());
}

// Rings of the picture, squeezed toward the rim by the hole and turned the more the further in they lie.
void SpriteRenderer::drawBlackHole(CameraPass& pass, const Plane& plane) const {
    constexpr int RINGS = 16;
    constexpr int SPOKES = 48;
    const float hole = std::clamp(blackHole->hole, 0.0f, 0.5f);
    // Full strength up to a hole of 0.4, half at 0.45 and nothing at 0.5, where the ring has no
    // width left.
    const float strength = clamp01((0.5f - hole) * 10);
    const Region region = pass.regionOf(picture_);
    SpriteBatch& batch = pass.sprites();
    batch.begin(region);
    for (int ring = 0; ring <= RINGS; ++ring) {
        const float outward = float(ring) / RINGS;
        // Falls with the square of the distance: the full distortion at the centre, a quarter of
        // it halfway out, none at the rim.
        const float twist = blackHole->distortion * (1 - outward) * (1 - outward) * TURN;
        // The innermost ring turns transparent as the hole opens, and is gone from 0.05 on.
        const float fade = ring == 0 ? clamp01(1 - hole * 20) : 1;
        const Pixel tint = premultiplied(color().withAlpha(alpha() * strength * fade), additive);
        for (int spoke = 0; spoke <= SPOKES; ++spoke) {
            // The last spoke repeats the angle of the first to close the ring, hence SPOKES + 1
            // points in a row.
            const float angle = TURN * spoke / SPOKES;
            // With a hole of 0.2, the ring halfway out is drawn at radius 0.35 but reads the
            // picture at 0.25.
            const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * glm::mix(hole, 0.5f, outward);
            const Vec2 source = Vec2(std::cos(angle + twist), std::sin(angle + twist)) * 0.5f * outward;
            batch.add({plane.at(0.5f + place), float(bends), region.at(0.5f + source), tint});
        }
    }
    batch.joinRows(SPOKES + 1);
}
