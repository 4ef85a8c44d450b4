/*
 * Plays a character's jump, trail and death effects and shifts its place in the drawing order.
 * Jump effects circulate: a pool is filled once, each jump takes one, and putAway gives it back
 * after a second or at death. Two flags remember whether the trail shows and whether the character
 * is beneath the track, so that repeating a call changes nothing.
 */
#include "gameplay/character/character.h"

#include "core/game_setting.h"
#include "core/sound_effect.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/effects/trail_fx.h"

namespace {

/// From over the track to beneath its lowest platform, and still over the scenery's dust.
constexpr int BENEATH_TRACK_SHIFT = -81;

void shiftSortingOrders(const Node& node, int shift) {
    node.forEach<Renderer>([shift](Renderer& renderer) { renderer.sortingOrder += shift; });
}

}  // namespace

void Character::onCreate() {
    // Cleared as well as destroyed, since showing and hiding the trail test this pointer.
    if (trailFx && !GameSetting::trailFx()) std::exchange(trailFx, nullptr)->destroy();
}

void Character::initJumpingFx(Node* fxContainer) {
    if (!fxContainer || !prefabJumpFx) return;
    jumpingFxContainer_ = fxContainer;
    jumpFxPool_.fill(*fxContainer, prefabJumpFx, 5);
}

void Character::showJumpingFx() {
    if (!jumpingFxContainer_) return;
    ParticleSystem& fx = jumpFxPool_.take();
    const Vec3 place = node().position();
    // Takes the character's x and z but keeps the effect's own height, so the ripple stays on the
    // ground.
    fx.node().setPosition({place.x, fx.node().position().y, place.z});
    fx.play();
    tween::after(fx, 1, [this, &fx] { putAway(fx); });
}

void Character::cancelJumpFx() {
    if (!jumpingFxContainer_) return;
    for (const Node* child : jumpingFxContainer_->children()) {
        if (auto* fx = child->get<ParticleSystem>()) putAway(*fx);
    }
}

void Character::putAway(ParticleSystem& fx) {
    // Ends the timer of showJumpingFx too, which could otherwise put the effect away during its
    // next use.
    tween::kill(fx);
    jumpFxPool_.give(fx);
}

void Character::showTrailFx() {
    if (trailFx && !std::exchange(isShowingTrailFx_, true)) trailFx->show();
}

void Character::hideTrailFx() {
    if (trailFx && std::exchange(isShowingTrailFx_, false)) trailFx->hide();
}

Routine Character::showDieFx(std::function<void()> onComplete) {
    co_await seconds(0.4f);
    if (!soundExplosion.empty()) playSound(soundExplosion);
    if (prefabDieFx) {
        // Built beside the character, not under it, so that the burst outlasts the deactivation
        // below. It is destroyed 1.7 s later, just as the remaining waits of 0.1 and 1.6 s end.
        Node& fx = instantiate(
            [this]() -> Node& { return prefabDieFx(*node().parent()).setLocalPosition(node().localPosition()); });
        tween::after(fx, 1.7f, [&fx] { fx.destroy(); });
    }
    co_await seconds(0.1f);
    cancelJumpFx();
    node().setActive(false);
    co_await seconds(1.6f);
    onComplete();
}

void Character::setBeneathTrack(bool isBeneath) {
    // The shift is relative, so applying it twice would lose the original order: a globe goes from
    // 55 to -26 and back to 55.
    if (std::exchange(isBeneathTrack_, isBeneath) == isBeneath) return;
    shiftSortingOrders(model(), isBeneath ? BENEATH_TRACK_SHIFT : -BENEATH_TRACK_SHIFT);
}
