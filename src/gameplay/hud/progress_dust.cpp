/*
 * Sends pooled sprites with trails from the controller's origin to a target and reports their
 * arrival. The controller takes a flier from one of two pools and starts its flight; at arrival it
 * runs the caller's callback and then a short routine that gives the flier back. A flight is the
 * sum of movements on nested nodes: the root goes straight to the target, a group turned at random
 * carries a jump, and the sprite and trail width grow and shrink.
 */
#include "gameplay/hud/progress_dust.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "platform/palette.h"

// Growth takes 0.33 s and shrinking 0.759 s; the jump rises for 0.77 s and falls for 0.319 s. Both
// pairs end at 1.089 s, just before the arrival at 1.1 s, so the flier is back on the straight
// line when it gets there. Keep each pair of shares below 1 when changing them.
void ProgressDust::fly(Vec3 targetPosition, std::function<void()> onComplete) {
    // A reused flier still stands where its last flight ended, at its last size.
    recycle();
    tween::move(node(), targetPosition, flyTime).ease(Ease::InQuart).onComplete(std::move(onComplete));
    tween::value(*this, 0, 1, 0.3f * flyTime, [this](float percent) { onUpdateScaleUp(percent); })
        .ease(Ease::Linear)
        .onComplete([this] { scaleDown(); });
    tween::moveLocalY(*groupJump, rng::range(0.63f, 0.94f), 0.7f * flyTime).onComplete([this] { jumpDown(); });
    groupRotate->setLocalAngles({0, 0, rng::range(0.0f, 360.0f)});
    // Has to follow the random turn: zero world angles cancel the parent's turn as it is now,
    // while zero local angles let the sprite share it.
    isFreezeRotation ? dustSprite->setAngles(Vec3(0)) : dustSprite->setLocalAngles(Vec3(0));
}

void ProgressDust::recycle() {
    node().setLocalPosition(Vec3(0));
    onUpdateScaleUp(0);
}

void ProgressDust::onUpdateScaleUp(float percent) {
    dustSprite->setScale(initSpriteScale * percent);
    trail->settings.width = maxTrailWidth * percent;
}

void ProgressDust::scaleDown() {
    tween::value(*this, 0, 1, 0.69f * flyTime, [this](float percent) {
        onUpdateScaleDown(percent);
    }).ease(Ease::Linear);
}

// At the end a mote has scale 0.6 and trail width 0.06, a star 0.65 and 0.15. A range larger than
// its maximum would turn the width negative.
void ProgressDust::onUpdateScaleDown(float percent) {
    dustSprite->setScale(initSpriteScale * (1 - dustScaleRange * percent));
    trail->settings.width = maxTrailWidth - trailWidthRange * percent;
}

void ProgressDust::jumpDown() {
    tween::moveLocalY(*groupJump, 0, 0.29f * flyTime).ease(Ease::InQuad);
}

void ProgressDustController::onCreate() {
    dustPool_.fill(node(), prefabDust, 5);
    starPool_.fill(node(), prefabStar, 2);
}

void ProgressDustController::flyDust(Vec3 target, std::function<void()> onArrival) {
    launch(dustPool_, target, std::move(onArrival));
}

void ProgressDustController::flyStar(Vec3 target, std::function<void()> onArrival) {
    launch(starPool_, target, std::move(onArrival));
}

// The callback is called without a check, so it must not be empty. The flight holds the pool and
// the flier by reference, which works because the pools are members of this controller.
void ProgressDustController::launch(DustPool& pool, Vec3 target, std::function<void()> onArrival) {
    ProgressDust& dust = pool.take();
    dust.fly(target, [this, &pool, &dust, onArrival = std::move(onArrival)] {
        onArrival();
        startRoutine(returnToPoolDelayed(pool, dust));
    });
}

// The wait outlasts the trail's lifetime of 0.16 s. Until it is over the flier is not in the pool,
// so a new launch cannot pull it away.
Routine ProgressDustController::returnToPoolDelayed(DustPool& pool, ProgressDust& dust) {
    co_await seconds(0.2f);  // lets the trail run in
    pool.give(dust);
}

namespace {

ProgressDust& buildFlier(Node& parent, std::string_view picture, float size, Color trailColor) {
    auto& dust = parent.addChild("ProgressDust").add<ProgressDust>();
    dust.groupRotate = &dust.node().addChild("GroupRotate");
    dust.groupJump = &dust.groupRotate->addChild("GroupJump");
    dust.trail = &dust.groupJump->add<TrailRenderer>(
        TrailSettings{.lifetime = 0.16f, .colorOverLength = Gradient::fadeOut(trailColor), .softness = 0.8f});
    // A child of the node with the trail, so scaling the sprite leaves the trail alone; its width
    // is set separately.
    dust.dustSprite = &dust.groupJump->addChild("Sprite");
    dust.dustSprite->add<SpriteRenderer>(picture, 1).setSize(Vec2(size));
    return dust;
}

// Small and faint: it must not be taken for a perfect point.
ProgressDust& buildDust(Node& parent) {
    ProgressDust& dust = buildFlier(parent, "fx/spark", 0.26f, palette::mint.withAlpha(0.55f));
    dust.dustSprite->get<SpriteRenderer>()->setColor(mix(palette::mint, Color::white(), 0.4f));
    dust.maxTrailWidth = 0.09f;
    dust.trailWidthRange = 0.03f;
    dust.dustScaleRange = 0.4f;
    return dust;
}

ProgressDust& buildStar(Node& parent) {
    ProgressDust& star = buildFlier(parent, "ui/star_big_gold", 0.56f, palette::gold);
    star.maxTrailWidth = 0.3f;
    star.dustScaleRange = 0.35f;
    star.isFreezeRotation = true;
    return star;
}

}  // namespace

ProgressDustController& buildProgressDustController(Node& parent) {
    auto& controller = parent.addChild("GroupDust").add<ProgressDustController>();
    // Set after the component is added, yet needed by onCreate to fill the pools.
    controller.prefabDust = buildDust;
    controller.prefabStar = buildStar;
    return controller;
}
