/*
 * Adds a second outline and a landing picture to the floating platform and keeps them in step with
 * it. The builder loads the skin, wires the base platform and then creates the two layers. The
 * overrides let the base class act first and then adjust the layers, except for the landing
 * effect, which replaces the base one on visible platforms.
 */
#include "worlds/galaxy/theme1_floating_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_view.h"

void Theme1FloatingPlatform::setLength(float newLength) {
    FloatingPlatform::setLength(newLength);
    // Only the length changes; the width is the one that the builder gave the outline. The second
    // outline takes it over, and the landing picture copies the second outline's size.
    const float width = outline->size().x;
    outline->setSize({width, drawnLength() + OUTLINE_SIZE_OFFSET});
    outline2->setSize({width, drawnLength() + OUTLINE2_SIZE_OFFSET});
    bgLandingFx->setSize(outline2->size());
}

void Theme1FloatingPlatform::setColor(const PlatformColor& color) {
    FlashingPlatform::setColor(color);
    // Checked after the base class has taken the colour, so an invisible platform does not show
    // its second outline.
    outline2->node().setActive(!isInvisible());
}

void Theme1FloatingPlatform::showLandingFx() {
    if (isInvisible()) return FloatingPlatform::showLandingFx();
    flash(FX_LANDING_MAX_SCALE, Ease::Linear);
}

void Theme1FloatingPlatform::setSortingOrders(int glowOrder) {
    FloatingPlatform::setSortingOrders(glowOrder);
    // Layers rise from the landing picture through the second outline to the perfect point, which
    // stays on top if there is one.
    bgLandingFx->sortingOrder = glowOrder + 2;
    outline2->sortingOrder = glowOrder + 3;
    if (perfectPoint) perfectPoint->sprite->sortingOrder = glowOrder + 4;
}

Theme1FloatingPlatform& buildTheme1FloatingPlatform(Node& parent, const std::string& skin, Color perfectPoint) {
    const auto load = FlashingPlatform::loadSkin;
    auto& platform = parent.addChild("Platform").add<Theme1FloatingPlatform>();
    const PlatformPictures pictures{load(skin + "/fill", 24), load(skin + "/outline", 48),
                                    load("worlds/galaxy/glow", 120), FlashingPlatform::SKIN_PIXELS_PER_UNIT};
    wireFloatingPlatform(platform, pictures, perfectPoint);
    // Sets the width that `setLength` later reads back; the square's height lasts only until then.
    platform.outline->setSize(Vec2(FloatingPlatform::WIDTH + Theme1FloatingPlatform::OUTLINE_SIZE_OFFSET));
    // `setLength`, `setColor` and `setSortingOrders` use the added layers without a check, so both
    // must exist before anyone calls those on the finished platform.
    platform.outline2 = &platform.addSkinLayer("Outline2", load(skin + "/outline2", 48));
    platform.bgLandingFx = &platform.addSkinLayer("LandingFx", load("worlds/galaxy/landing", 48));
    platform.bgLandingFx->node().setActive(false);
    platform.setLittleLowerGate();
    return platform;
}
