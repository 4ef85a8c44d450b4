/*
 * Tunes and switches the skin's trail, and does nothing for a skin built without one.
 */
#include "gameplay/hop/ball_hop.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

void BallHop::updateTrailFx(float progression) const {
    if (!trailFx) return;
    const float share = clamp01(progression);
    trailFx->settings.rate = std::lerp(30.0f, 50.0f, share);
    // The trail's check covers the smoke too, since the builder makes both or neither.
    smokeFx->settings.radius = std::lerp(0.1f, 0.3f, share);
    smokeFx->settings.lifetime = std::lerp(0.15f, 0.3f, share);
}

void BallHop::setTrailFxRateOverDistance(float value) const {
    if (trailFx) trailFx->settings.rateOverDistance = value;
}

void BallHop::playTrailFx() const {
    if (!trailFx) return;
    trailFx->node().setActive(true);
    trailFx->play();
}

void BallHop::stopTrailFx() const {
    if (trailFx) trailFx->node().setActive(false);
}
