/*
 * Switches the arrows on and off; the delayed hide is a tween on the component, which show() kills
 * lest it hide arrows shown again meanwhile.
 */
#include "gameplay/effects/fx_arrow.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

void FxArrow::show() {
    tween::kill(*this);
    node().setActive(true);
    fx->play();
}

void FxArrow::hide() {
    tween::kill(*this);
    fx->stop();
    node().setActive(false);
}

void FxArrow::hideDelayed(float time) {
    fx->stop();
    tween::after(*this, time, [this] { hide(); }).unscaled();
}
