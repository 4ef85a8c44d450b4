/*
 * Sizes, colours and animates a slab made of three sprites and a collider. The rapid flag has to
 * be set before the length, because setLength goes through drawnLength, which reads it.
 */
#include "gameplay/track/floating_platform.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/perfect_point.h"

float FloatingPlatform::drawnLength() const {
    return isRapidPlatform ? fill->size().x : length;
}

void FloatingPlatform::setIsRapidPlatform(bool isRapid) {
    VirtualPlatform::setIsRapidPlatform(isRapid);
    rotable->setLocalAngles({0, isRapid ? 45 : 0, 0});
}

// At length 2.5 the fill and the outline become 2.5 long and the glow 3.36. A rapid platform takes
// the fill's width instead, 0.8 as wired, which gives the square that a turn of 45 degrees makes a
// diamond.
void FloatingPlatform::setLength(float newLength) {
    VirtualPlatform::setLength(newLength);
    const float drawn = drawnLength();
    fill->setSize({fill->size().x, drawn});
    outline->setSize({outline->size().x, drawn + OUTLINE_SIZE_OFFSET});
    glow->setSize({glow->size().x, drawn + GLOW_SIZE_OFFSET});
    boxCollider->size.z = drawn;
    // The entrance runs from 40 back to where the layer stood, so one that is cut short would
    // leave the slab out of place without the reset.
    tween::kill(*translationLayer);
    translationLayer->setLocalPosition(Vec3(0));
}

void FloatingPlatform::doAppear(std::function<void()> onComplete) {
    tween::moveLocalZ(*translationLayer, 40, 0.4f).from().ease(Ease::OutBack).onComplete(std::move(onComplete));
}

void FloatingPlatform::setColor(const PlatformColor& color) {
    fill->setColor(color.fill);
    outline->setColor(color.outline);
    glow->setColor(color.glow.withAlpha(0));
}

void FloatingPlatform::doColor(const PlatformColor& color, float time) {
    tween::color(glow, color.glow.withAlpha(0), time).ease(Ease::Linear).onComplete([this] { onDoColorComplete(); });
    // The glow's tween is started before this return because onDoColorComplete hangs on it, in the
    // invisible modes too.
    if (GameModeInfo::isModeInvisible(GameController::mode())) return;
    tween::color(fill, color.fill, time).ease(Ease::Linear);
    tween::color(outline, color.outline, time).ease(Ease::Linear);
}

void FloatingPlatform::showLandingFx() {
    // A colour tween still under way is heading for alpha 0 and would work against this fade to 1.
    tween::kill(*glow);
    tween::fade(glow, 1, 0.2f);
}

void FloatingPlatform::showLandingFxFirstPlatform() {
    // The qualified name passes by a subclass's override of showLandingFx.
    FloatingPlatform::showLandingFx();
}

void FloatingPlatform::setSortingOrders(int glowOrder) {
    glow->sortingOrder = glowOrder;
    fill->sortingOrder = glowOrder + 1;
    outline->sortingOrder = glowOrder + 2;
    if (perfectPoint) perfectPoint->sprite->sortingOrder = glowOrder + 3;
}
