/*
 * Builds the scene nodes of a pack world and the sprites of its zigzag path. wirePackDirector sets
 * up the backdrop and hands back an asset factory; useZigZagPath stores templates in such a
 * factory, which build a leg, a bridge or a tail when they are called. Legs and pieces share one
 * pixel scale and one scheme of sorting orders, which lets their pictures meet and overlap.
 */
#include "worlds/pack/pack_world_view.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/platform_view.h"
#include "gameplay/track/zigzag_platform.h"
#include "worlds/scenery/scenery_view.h"

namespace {

constexpr float PATH_PIXELS_PER_UNIT = 200;
constexpr float LEG_FADE_PIXELS = 13;  // at either end, where its glow fades over into a piece's

// The values are offsets in the sorting order, so a new part must also raise PARTS in stack.
enum class PathPart { Leg, Bridge, Tail };

// Every picture of the path has a sorting order of its own, so that it is drawn in one go wherever the atlas keeps it.
void stack(const ZigZagSprites& sprites, PathPart part) {
    constexpr int PARTS = 3;
    // With M for GATE_MIDDLE_ORDER, outlines take M to M+2, fills M-3 to M-1 and glows M-6 to M-4.
    // The layers of different parts thus never mix.
    const int outlineOrder = FloatingPlatform::GATE_MIDDLE_ORDER + static_cast<int>(part);
    sprites.outline->sortingOrder = outlineOrder;
    sprites.fill->sortingOrder = outlineOrder - PARTS;
    sprites.glow->sortingOrder = outlineOrder - 2 * PARTS;
}

Picture pathPicture(const std::string& name) {
    return Picture::load("worlds/path/" + name);
}

VirtualPlatform& buildLeg(Node& parent, Color perfectPoint) {
    auto& leg = parent.addChild("Platform").add<ZigZagPlatform>();
    const auto load = [](const char* name) {
        // The ends keep their 13 pixels when a leg is stretched, so that the fade stays the same
        // length on short and long legs.
        return pathPicture(name).sliced({.bottom = LEG_FADE_PIXELS, .top = LEG_FADE_PIXELS});
    };
    const PlatformPictures pictures{load("leg_fill"), load("leg_outline"), load("leg_glow"), PATH_PIXELS_PER_UNIT};
    wireZigZagPlatform(leg, pictures, perfectPoint);
    // As wide as they are drawn, like the pieces that they meet.
    for (SpriteRenderer* sprite : {leg.fill, leg.outline, leg.glow}) {
        sprite->setSize(sprite->picture().size() / PATH_PIXELS_PER_UNIT);
    }
    stack(leg, PathPart::Leg);
    return leg;
}

// The pictures of a piece have its origin in their middle.
ZigZagBridge& buildPiece(Node& parent, PathPart part) {
    const std::string name = part == PathPart::Bridge ? "bridge" : "tail";
    auto& piece = parent.addChild(name).add<ZigZagBridge>();
    const auto addLayer = [&](const std::string& layer) {
        // Pictures are named after part and layer, as in "bridge_glow". The order 0 holds only
        // until stack sets the real one.
        SpriteRenderer& sprite = addGroundSprite(piece.node(), layer, pathPicture(name + "_" + layer), 0);
        sprite.pixelsPerUnit = PATH_PIXELS_PER_UNIT;
        return &sprite;
    };
    piece.glow = addLayer("glow");
    piece.fill = addLayer("fill");
    piece.outline = addLayer("outline");
    stack(piece, part);
    return piece;
}

}  // namespace

GameModeAssetFactory& wirePackDirector(PackDirector& director) {
    Node& node = director.node();
    director.landscaleCamera = &buildBackdropCamera(node);
    // Landscapes and switching sprites become siblings of the camera, under its parent.
    Node& backdrop = *director.landscaleCamera->node().parent();
    director.landscapeContainer = &backdrop.addChild("Landscapes");
    director.bgFxSwitchingMask = backdrop.addChild("SwitchingMask").add<SpriteRenderer>();
    director.bgFxSwitchingEmission = backdrop.addChild("SwitchingEmission").add<SpriteRenderer>("fx/glow", 10);
    director.soundEnterGate = node.addChild("SoundEnterGate").add<AudioSource>("gate");

    auto& assets = node.addChild("Assets").add<GameModeAssetFactory>();
    // Only this slot is filled, so the mode must be set before and stay in the same family until
    // the director's onCreate reads it.
    director.assetsOf(currentTrackFamily()) = assets;
    return assets;
}

void useZigZagPath(GameModeAssetFactory& assets, Color perfectPoint) {
    // The colour is captured by value, because the template is called long after this function has
    // returned.
    assets.prefabPlatform = [perfectPoint](Node& parent) -> VirtualPlatform& { return buildLeg(parent, perfectPoint); };
    assets.prefabZigZagBridge = [](Node& parent) -> ZigZagBridge& { return buildPiece(parent, PathPart::Bridge); };
    assets.prefabZigZagTail = [](Node& parent) -> ZigZagBridge& { return buildPiece(parent, PathPart::Tail); };
}
