/*
 * Builds and runs a platform made of stacked sprites: glow and landing flash, outline, fill,
 * ornament and perfect point. The fill leads, since the other sizes derive from it, while colour
 * changes and landings pass through the base classes first and then reach the extra layers.
 */
#include "worlds/landscape/theme4_floating_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_view.h"

void Theme4FloatingPlatform::setLength(float newLength) {
    // Must come first: the sizes below are read from the fill. A fill of 2 by 5 gives an outline
    // and flash of 2.1 by 5.1 and ornaments of 1.96 by 5.
    FloatingPlatform::setLength(newLength);
    outline->setSize(fill->size() + OUTLINE_SIZE_OFFSET);
    bgLandingFx->setSize(outline->size());
    // Drawn anew on each call, so a platform that is laid again may change its ornament.
    const SpriteRenderer* worn = isRapidPlatform ? nullptr : rng::range(0, 2) == 1 ? outline3 : outline2;
    for (SpriteRenderer* ornament : {outline2, outline3}) {
        ornament->setSize(fill->size() + Vec2(DECOR_OUTLINE_X_OFFSET, 0));
        ornament->node().setActive(ornament == worn);
    }
}

void Theme4FloatingPlatform::setColor(const PlatformColor& color) {
    FlashingPlatform::setColor(color);
    bgLandingFx->setColor(color.outline);
    if (!isInvisible()) return;
    // Hides the ornaments by alpha alone; which of them is active remains setLength's choice.
    for (SpriteRenderer* ornament : {outline2, outline3}) ornament->setColor(Color::white().withAlpha(0));
}

void Theme4FloatingPlatform::onDoColorComplete() {
    // Takes the outline's final colour but keeps the current alpha, so a flash that is still
    // fading is not cut short or relit.
    bgLandingFx->setColor(outline->color().withAlpha(bgLandingFx->alpha()));
}

void Theme4FloatingPlatform::showLandingFx() {
    FloatingPlatform::showLandingFx();
    if (!isInvisible()) flash(FX_LANDING_MAX_SCALE, Ease::InSine);
}

void Theme4FloatingPlatform::setSortingOrders(int glowOrder) {
    // With a `glowOrder` of 10, the outline gets 11, the fill 12, the ornaments 13 and the perfect
    // point 14.
    glow->sortingOrder = bgLandingFx->sortingOrder = glowOrder;
    outline->sortingOrder = glowOrder + 1;
    fill->sortingOrder = glowOrder + 2;
    outline2->sortingOrder = outline3->sortingOrder = glowOrder + 3;
    if (perfectPoint) perfectPoint->sprite->sortingOrder = glowOrder + 4;
}

Theme4FloatingPlatform& buildTheme4FloatingPlatform(Node& parent, const std::string& skin) {
    const auto load = FlashingPlatform::loadSkin;
    auto& platform = parent.addChild("Platform").add<Theme4FloatingPlatform>();
    wireFloatingPlatform(platform, {load("worlds/landscape/fill", 40), load("worlds/landscape/frame", 40),
                                    load("worlds/galaxy/glow", 120), FlashingPlatform::SKIN_PIXELS_PER_UNIT});
    // The first ornament keeps 118 pixels at each end unstretched; the second is tiled, so it is
    // loaded unsliced.
    platform.outline2 = &platform.addSkinLayer("Outline2", load(skin + "/ornament_ends", 118));
    platform.outline3 = &platform.addSkinLayer("Outline3", Picture::load(skin + "/ornament_border"));
    platform.outline3->tiled = true;
    platform.bgLandingFx = &platform.addSkinLayer("LandingFx", load("worlds/galaxy/landing", 48));
    platform.bgLandingFx->node().setActive(false);
    platform.setLittleLowerGate();
    return platform;
}
