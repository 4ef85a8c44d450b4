/*
 * Builds the camera behind a run and the node tree of a landscape. The landscape's layers, fades,
 * zooms and ripples hang beneath its node, and pointers to their handlers and decorations go into
 * its two lists, through which sorting orders and fades reach them later. Positions and widths
 * come in pixels and are divided by PIXELS_PER_UNIT here.
 */
#include "worlds/scenery/scenery_view.h"

#include "engine/render/camera.h"
#include "platform/palette.h"

namespace {

// Registers the sprite nowhere: the caller has to add a listed handler or hand the sprite to a
// decoration.
SpriteRenderer& buildLayer(Node& parent, const LandscapeLayer& layer) {
    Node& node = parent.addChild(layer.picture).setLocalPosition(Vec3(layer.position / PIXELS_PER_UNIT, 0));
    auto& sprite = node.add<SpriteRenderer>(layer.picture);
    // At least 1 by 1, so that a picture without a size does not divide by zero below.
    const Vec2 pixels = glm::max(sprite.picture().size(), 1.0f);
    // One factor for both sides keeps the proportions: 200 by 100 pixels at a width of 400 become
    // 400 by 200, then units.
    sprite.setSize(pixels * (layer.width / pixels.x / PIXELS_PER_UNIT));
    sprite.cornerColors = {layer.tint, layer.tint, layer.tint, layer.tint};
    sprite.additive = layer.additive;
    return sprite;
}

template <class Decoration>
Decoration& addDecoration(ThemeLandscapeDecorating& landscape, int order) {
    auto& decoration = landscape.node().addChild("Decoration").add<Decoration>();
    decoration.sortingOrderOffset = order;
    landscape.listDecoratingDirector.push_back(&decoration);
    return decoration;
}

}  // namespace

Camera& buildBackdropCamera(Node& parent) {
    Node& backdrop = parent.addChild("Backdrop").setLayer(BACKDROP_LAYER);
    auto& camera = backdrop.addChild("BackdropCamera").setLocalZ(-10).add<Camera>();
    camera.orthographic = true;
    camera.layers = layerMask(BACKDROP_LAYER);
    camera.order = -1;
    camera.clearColor = palette::night;
    return camera;
}

ThemeLandscapeDecorating& buildLandscape(Node& parent, const std::string& sky) {
    auto& landscape = parent.addChild("Landscape").add<ThemeLandscapeDecorating>();
    // The layer's width stays 0, which would leave the sky without a size, so setSize has to
    // follow.
    addLayer(landscape, {.picture = sky, .order = 0}).setSize(landscape.backgroundSize / PIXELS_PER_UNIT);
    return landscape;
}

SpriteRenderer& addLayer(ThemeLandscapeDecorating& landscape, const LandscapeLayer& layer) {
    SpriteRenderer& sprite = buildLayer(landscape.node(), layer);
    // The handler looks up its sprite while it is constructed, so the sprite must be on the node
    // already.
    auto& handler = sprite.node().add<SortingOrderOffsetHandler>();
    handler.sortingOrderOffset = layer.order;
    landscape.listSOOffsetHandler.push_back(&handler);
    return sprite;
}

DecoratingFade& addBeatFade(ThemeLandscapeDecorating& landscape, const std::vector<LandscapeLayer>& layers) {
    // Needs at least one layer, as the first gives the order.
    auto& fade = addDecoration<DecoratingFade>(landscape, layers.front().order);
    for (const LandscapeLayer& layer : layers) fade.sprites.push_back(&buildLayer(fade.node(), layer));
    return fade;
}

DecoratingZoom& addBeatZoom(ThemeLandscapeDecorating& landscape, Node& scaler, float endScale) {
    auto& zoom = addDecoration<DecoratingZoom>(landscape, 0);
    zoom.scaler = &scaler;
    zoom.endScale = endScale;
    return zoom;
}

DecoratingPooledZoomAndFade& addBeatRipple(ThemeLandscapeDecorating& landscape, const LandscapeLayer& layer,
                                           float endScale) {
    auto& ripple = addDecoration<DecoratingPooledZoomAndFade>(landscape, layer.order);
    // Captures the layer by value, because the function is stored and outlives the caller's
    // reference.
    ripple.prefabSprite = [layer](Node& parent) -> SpriteRenderer& { return buildLayer(parent, layer); };
    ripple.endScale = endScale;
    return ripple;
}
