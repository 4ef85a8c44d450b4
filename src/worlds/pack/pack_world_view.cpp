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
constexpr int PATH_ORDER = FloatingPlatform::GATE_MIDDLE_ORDER;

Picture pathPicture(const std::string& name) {
    return Picture::load("worlds/path/" + name);
}

VirtualPlatform& buildLeg(Node& parent, Color perfectPoint) {
    auto& leg = parent.addChild("Platform").add<ZigZagPlatform>();
    const auto load = [](const char* name) {
        return pathPicture(name).sliced({.bottom = LEG_FADE_PIXELS, .top = LEG_FADE_PIXELS});
    };
    const PlatformPictures pictures{load("leg_fill"), load("leg_outline"), load("leg_glow"), PATH_PIXELS_PER_UNIT};
    wireZigZagPlatform(leg, pictures, perfectPoint);
    // As wide as they are drawn, like the pieces that they meet.
    for (SpriteRenderer* sprite : {leg.fill, leg.outline, leg.glow}) {
        sprite->setSize(sprite->picture().size() / PATH_PIXELS_PER_UNIT);
    }
    return leg;
}

// The pictures of a piece have its origin in their middle.
ZigZagBridge& buildPiece(Node& parent, const std::string& name) {
    auto& piece = parent.addChild(name).add<ZigZagBridge>();
    const auto addLayer = [&](const std::string& layer, int order) {
        SpriteRenderer& sprite = addGroundSprite(piece.node(), layer, pathPicture(name + "_" + layer), order);
        sprite.pixelsPerUnit = PATH_PIXELS_PER_UNIT;
        return &sprite;
    };
    piece.glow = addLayer("glow", PATH_ORDER);
    piece.fill = addLayer("fill", PATH_ORDER + 1);
    piece.outline = addLayer("outline", PATH_ORDER + 2);
    return piece;
}

}  // namespace

GameModeAssetFactory& wirePackDirector(PackDirector& director) {
    Node& node = director.node();
    director.landscaleCamera = &buildBackdropCamera(node);
    Node& backdrop = *director.landscaleCamera->node().parent();
    director.landscapeContainer = &backdrop.addChild("Landscapes");
    director.bgFxSwitchingMask = backdrop.addChild("SwitchingMask").add<SpriteRenderer>();
    director.bgFxSwitchingEmission = backdrop.addChild("SwitchingEmission").add<SpriteRenderer>("fx/glow", 10);
    director.soundEnterGate = node.addChild("SoundEnterGate").add<AudioSource>("gate");

    auto& assets = node.addChild("Assets").add<GameModeAssetFactory>();
    director.assetsOf(currentTrackFamily()) = assets;
    return assets;
}

void useZigZagPath(GameModeAssetFactory& assets, Color perfectPoint) {
    assets.prefabPlatform = [perfectPoint](Node& parent) -> VirtualPlatform& { return buildLeg(parent, perfectPoint); };
    assets.prefabZigZagBridge = [](Node& parent) -> ZigZagBridge& { return buildPiece(parent, "bridge"); };
    assets.prefabZigZagTail = [](Node& parent) -> ZigZagBridge& { return buildPiece(parent, "tail"); };
}
