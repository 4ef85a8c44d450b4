/*
 * Draws each glyph of the layout as a quad about the node, with axes scaled so that 100 layout
 * units span one unit of the node.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/gpu/camera_pass.h"
#include "engine/scene/node.h"

void TextRenderer::draw(CameraPass& pass) const {
    const Vec3 origin = node().position();
    Vec3 across = node().worldMatrix()[0] / PIXELS_PER_UNIT;
    Vec3 along = node().worldMatrix()[1] / PIXELS_PER_UNIT;
    if (billboard) {
        across = pass.right() * glm::length(across);
        along = pass.up() * glm::length(along);
    }
    // `along` is already divided by 100, so this is per layout unit.
    const float pixelsPerUnit = pass.pixelsPerUnitAt(origin) * glm::length(along);
    const auto addGlyphs = [&](Color tint, bool blurred) {
        pass.textures().forEachGlyph(layout, {}, pixelsPerUnit, blurred, [&](const Region& region, const Rect& rect) {
            const Vec3 centre = origin + across * rect.centre().x + along * rect.centre().y;
            pass.addQuad(region, centre, across * rect.width() / 2.0f, along * rect.height() / 2.0f,
                         premultiplied(tint, additive), bends);
        });
    };
    // The glow goes in before the letters, and takes alpha() by hand to fade with them.
    if (glow.a > 0) addGlyphs(glow.withAlpha(glow.a * alpha()), true);
    addGlyphs(color(), false);
}
