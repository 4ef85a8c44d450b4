/*
 * Fits a landscape to the view and brings it in or out, at once in the base class and over time in
 * the decorating one. There both directions start in beginFade, which ends the transition before
 * it, and a timer closes them through complete(). The pending onComplete_ is what they share.
 */
#include "worlds/scenery/theme_landscape.h"

#include "engine/tween/tween.h"
#include "worlds/scenery/decorations.h"

void ThemeLandscape::fitTo(Vec2 viewSize) {
    const Vec2 filling = viewSize / (backgroundSize / PIXELS_PER_UNIT);
    // A filling of 0.8 by 1 gives a scale of 1 by 1, and one of 1.5 by 1 stretches the width to
    // 1.5. The sign of the old x scale carries the flip.
    node().setScale({std::copysign(std::max(filling.x, filling.y), node().scale().x), filling.y, 1});
}

void ThemeLandscape::show(float /*time*/, std::function<void()> onComplete) {
    node().setActive(true);
    if (onComplete) onComplete();
}

void ThemeLandscape::hide(float /*time*/, std::function<void()> onComplete) {
    node().setActive(false);
    if (onComplete) onComplete();
}

void ThemeLandscapeDecorating::setSortingOrder(int sortingOrder) {
    for (const auto* handler : listSOOffsetHandler) handler->setBaseSortingOrder(sortingOrder);
    for (auto* decoration : listDecoratingDirector) decoration->setSortingOrder(sortingOrder);
}

void ThemeLandscapeDecorating::show(float time, std::function<void()> onComplete) {
    beginFade(0, 1, time, std::move(onComplete));
    node().setActive(true);
    for (auto* decoration : listDecoratingDirector) decoration->show(time);
    // Set after beginFade, which kills the tweens of this component and would take the timer with
    // them.
    tween::after(*this, time, [this] { complete(); });
}

void ThemeLandscapeDecorating::hide(float time, std::function<void()> onComplete) {
    beginFade(1, 0, time, std::move(onComplete));
    for (auto* decoration : listDecoratingDirector) decoration->hide(time);
    tween::after(*this, time + 0.1f, [this] {
        node().setActive(false);
        complete();
    });
}

void ThemeLandscapeDecorating::beginFade(float from, float to, float time, std::function<void()> onComplete) {
    // The earlier callback runs before its timer is killed and its place is taken, or it would be
    // lost.
    complete();
    tween::kill(*this);
    onComplete_ = std::move(onComplete);
    // Without a duration no tween runs, so the layers take their final alpha here.
    setLayerAlpha(time > 0 ? from : to);
    if (time > 0) tween::value(*this, from, to, time, [this](float alpha) { setLayerAlpha(alpha); }).ease(Ease::Linear);
}

void ThemeLandscapeDecorating::setLayerAlpha(float alpha) {
    for (const auto* handler : listSOOffsetHandler) handler->spriteRenderer->setAlpha(alpha);
}

void ThemeLandscapeDecorating::complete() {
    // The member is emptied before the call, so a callback that starts another transition is not
    // called a second time.
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}
