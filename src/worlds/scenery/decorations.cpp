/*
 * Turns beats into short pulses of light or size. The base class filters the beats and passes them
 * to onBeat, where each kind of decoration sets off its own tweens. The fading and zooming kinds
 * start over on a new beat, while the pooled one lets its earlier sprites play on.
 */
#include "worlds/scenery/decorations.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

void DecoratingDirector::OnEvent(BeatActionEvent event) {
    if (!listenOnPerfect || event.accuracy == BeatActionAccuracy::Perfect) onBeat();
}

void DecoratingDirector::hide(float /*time*/) {
    node().setActive(false);
}

void DecoratingDirector::show(float /*time*/) {
    node().setActive(true);
}

void DecoratingFade::onEnable() {
    DecoratingDirector::onEnable();
    tween::kill(*this);
    setAlpha(startAlpha);
}

void DecoratingFade::onBeat() {
    const auto apply = [this](float alpha) { setAlpha(alpha); };
    tween::kill(*this);
    // Starts from the present alpha, so that a beat during the last pulse causes no jump. The
    // dimming waits until 0.25 seconds and ends at 0.55.
    tween::value(*this, alpha_, endAlpha, 0.15f, apply).ease(Ease::Linear);
    tween::value(*this, endAlpha, startAlpha, 0.3f, apply).delay(0.25f).ease(Ease::Linear);
}

void DecoratingFade::setSortingOrder(int sortingOrder) {
    for (SpriteRenderer* sprite : sprites) sprite->sortingOrder = sortingOrder + sortingOrderOffset;
}

void DecoratingFade::setAlpha(float alpha) {
    alpha_ = alpha;
    for (SpriteRenderer* sprite : sprites) sprite->setAlpha(alpha);
}

void DecoratingZoom::onBeat() {
    tween::kill(*scaler);
    scaler->setScale(startScale);
    tween::scale(*scaler, endScale, 0.12f).ease(Ease::OutSine);
    // Begins just after the swelling ends at 0.12, so that the two don't set the scale together.
    tween::scale(*scaler, startScale, 0.2f).delay(0.125f).ease(Ease::OutSine);
}

void DecoratingPooledZoomAndFade::onCreate() {
    for (int i = 0; i < initPoolerSize; ++i) addSprite();
}

SpriteRenderer& DecoratingPooledZoomAndFade::addSprite() {
    SpriteRenderer& sprite = instantiate(prefabSprite, node());
    sprite.sortingOrder = currentSortingOrder_;
    sprite.node().setActive(false);
    pooler_.push_back(&sprite);
    return sprite;
}

void DecoratingPooledZoomAndFade::onBeat() {
    const auto idle = std::ranges::find_if(pooler_, [](auto* sprite) { return !sprite->node().isActiveSelf(); });
    // An inactive sprite is a free one. The pool grows when all are busy, as on a fourth beat
    // within half a second with the default three.
    SpriteRenderer& sprite = idle == pooler_.end() ? addSprite() : **idle;
    sprite.node().setScale(startScale).setActive(true);
    sprite.setAlpha(1);
    tween::scale(sprite.node(), endScale, 0.41f).ease(Ease::OutQuad);
    tween::fade(sprite, 0, 0.4f).ease(Ease::Linear);
    // Longer than both tweens, so a sprite is free only once they are done with it.
    tween::after(sprite, 0.5f, [&sprite] { sprite.node().setActive(false); });
}

void DecoratingPooledZoomAndFade::setSortingOrder(int sortingOrder) {
    currentSortingOrder_ = sortingOrder + sortingOrderOffset;
    for (SpriteRenderer* sprite : pooler_) sprite->sortingOrder = currentSortingOrder_;
}
