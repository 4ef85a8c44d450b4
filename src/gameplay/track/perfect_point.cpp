/*
 * Takes a platform's marker through its states: recycle makes it ready for use, doPerfectAnim lets
 * it burst, and hide takes it out of sight.
 */
#include "gameplay/track/perfect_point.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

void PerfectPoint::recycle() {
    // Tweens still running would go on changing the scale and the alpha that are reset below.
    killTweens();
    node().setScale(1);
    sprite->setPicture(marker);
    sprite->setAlpha(1);
    hideFx();
}

void PerfectPoint::doPerfectAnim() {
    sprite->setPicture(wave);
    tween::scale(node(), 5, 0.3f).ease(Ease::OutQuad);
    // The fade starts at 0.2 s, when the swelling is nearly done, and ends at 0.6 s, 0.3 s after
    // it.
    tween::fade(sprite, 0, 0.4f).delay(0.2f).ease(Ease::OutQuad);
    hideFx();
}

void PerfectPoint::hide() {
    killTweens();
    sprite->setAlpha(0);
    hideFx();
}

void PerfectPoint::showFx() {
    if (!fx) return;
    fx->node().setActive(true);
    fx->play();
}

void PerfectPoint::hideFx() {
    if (fx) fx->node().setActive(false);
}

bool PerfectPoint::isFxShowing() const {
    return !fx || fx->isPlaying();
}

void PerfectPoint::killTweens() {
    tween::kill(node());
    tween::kill(*sprite);
}
