#include "worlds/galaxy/theme1_floating_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_view.h"

namespace {

bool isInvisible() {
    return GameModeInfo::isModeInvisible(GameController::gameModeInfo);
}

}  // namespace

void Theme1FloatingPlatform::setLength(float newLength) {
    FloatingPlatform::setLength(newLength);
    const float width = outline->size().x;
    outline->setSize({width, drawnLength() + OUTLINE_SIZE_OFFSET});
    outline2->setSize({width, drawnLength() + OUTLINE2_SIZE_OFFSET});
    bgLandingFx->setSize(outline2->size());
}

void Theme1FloatingPlatform::setColor(const PlatformColor& color) {
    FloatingPlatform::setColor(color);
    outline2->node().setActive(!isInvisible());
    if (!isInvisible()) glow->setColor(color.glow);
}

void Theme1FloatingPlatform::showLandingFx() {
    if (isInvisible()) return FloatingPlatform::showLandingFx();
    Node& flash = bgLandingFx->node();
    tween::kill(flash);
    tween::kill(*bgLandingFx);
    flash.setScale(1).setActive(true);
    bgLandingFx->setAlpha(1);
    const Vec2 scale = isRapidPlatform ? FX_LANDING_MAX_SCALE_RAPID : FX_LANDING_MAX_SCALE;
    tween::scale(flash, Vec3(scale, 1), 0.36f).onComplete([&flash] { flash.setActive(false); });
    tween::fade(bgLandingFx, 0, 0.35f).ease(Ease::Linear);
}

void Theme1FloatingPlatform::showLandingFxFirstPlatform() {
    if (isInvisible()) FloatingPlatform::showLandingFx();
    if (perfectPoint) perfectPoint->showFx();
}

void Theme1FloatingPlatform::setSortingOrders(int glowOrder) {
    FloatingPlatform::setSortingOrders(glowOrder);
    bgLandingFx->sortingOrder = glowOrder + 2;
    outline2->sortingOrder = glowOrder + 3;
    if (perfectPoint) perfectPoint->sprite->sortingOrder = glowOrder + 4;
}

Theme1FloatingPlatform& buildTheme1FloatingPlatform(Node& parent, const std::string& skin, Color perfectPoint) {
    constexpr float SKIN_PIXELS_PER_UNIT = 150;
    // Only the middle of a picture stretches, and only along the track.
    const auto load = [](const std::string& name, float endPixels) {
        return Picture::load(name).sliced({.bottom = endPixels, .top = endPixels});
    };
    auto& platform = parent.addChild("Platform").add<Theme1FloatingPlatform>();
    const PlatformPictures pictures{load(skin + "/fill", 24), load(skin + "/outline", 48),
                                    load("worlds/galaxy/glow", 120), SKIN_PIXELS_PER_UNIT};
    wireFloatingPlatform(platform, pictures, perfectPoint);
    const Vec2 edgeSize(FloatingPlatform::WIDTH + Theme1FloatingPlatform::OUTLINE_SIZE_OFFSET);
    platform.outline->setSize(edgeSize);

    const auto addEdge = [&](const char* name, const std::string& picture) {
        SpriteRenderer& edge = addGroundSprite(*platform.rotable, name, load(picture, 48), 0);
        edge.pixelsPerUnit = SKIN_PIXELS_PER_UNIT;
        edge.setSize(edgeSize);
        return &edge;
    };
    platform.outline2 = addEdge("Outline2", skin + "/outline2");
    platform.bgLandingFx = addEdge("LandingFx", "worlds/galaxy/landing");
    platform.bgLandingFx->node().setActive(false);
    platform.setLittleLowerGate();
    return platform;
}
