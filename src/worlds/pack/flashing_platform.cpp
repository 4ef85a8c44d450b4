/*
 * Gives floating platforms a landing flash, a layer that grows while it fades, and the helpers
 * that load and add skin layers. Subclasses supply `bgLandingFx` and choose the scale and easing.
 */
#include "worlds/pack/flashing_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_view.h"

bool FlashingPlatform::isInvisible() {
    return GameModeInfo::isModeInvisible(GameController::mode());
}

void FlashingPlatform::setColor(const PlatformColor& color) {
    FloatingPlatform::setColor(color);
    if (!isInvisible()) glow->setColor(color.glow);
}

void FlashingPlatform::showLandingFxFirstPlatform() {
    // Calls the base version by name, so the first platform never plays a subclass's flash.
    if (isInvisible()) FloatingPlatform::showLandingFx();
    if (perfectPoint) perfectPoint->showFx();
}

void FlashingPlatform::flash(Vec2 maxScale, Ease fading) {
    Node& layer = bgLandingFx->node();
    // Old tweens go first: a leftover scale tween would complete during the new flash and switch
    // its layer off.
    tween::kill(layer);
    tween::kill(*bgLandingFx);
    layer.setScale(1).setActive(true);
    bgLandingFx->setAlpha(1);
    const Vec2 scale = isRapidPlatform ? FX_LANDING_MAX_SCALE_RAPID : maxScale;
    // The layer is switched off at 0.36 s, just after the fade ends at 0.35, so it does not vanish
    // while still visible.
    tween::scale(layer, Vec3(scale, 1), 0.36f).onComplete([&layer] { layer.setActive(false); });
    tween::fade(bgLandingFx, 0, 0.35f).ease(fading);
}

Picture FlashingPlatform::loadSkin(const std::string& name, float endPixels) {
    // Only the ends are protected from stretching, as platforms vary in length.
    return Picture::load(name).sliced({.bottom = endPixels, .top = endPixels});
}

SpriteRenderer& FlashingPlatform::addSkinLayer(const char* name, const Picture& picture) {
    SpriteRenderer& layer = addGroundSprite(*rotable, name, picture, 0);
    layer.pixelsPerUnit = SKIN_PIXELS_PER_UNIT;
    return layer;
}
