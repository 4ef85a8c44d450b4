/*
 * Gives three kinds of trail the same show, hide and destroy calls, so that a caller need not know
 * what draws them. The single and double kinds use their pointers unchecked, so these must be
 * wired before the first call, while the lists of TrailFxMulti may be empty.
 */
#include "gameplay/effects/trail_fx.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

void TrailFxParticle::show() {
    trail->play();
}

void TrailFxParticle::hide() {
    trail->stop();
}

// The pointer stays set, so nothing here tells later that the trail is gone.
void TrailFxParticle::destroy() {
    trail->node().destroy();
}

void TrailFxDoubleParticle::show() {
    for (ParticleSystem* trail : {trail1, trail2}) trail->play();
}

void TrailFxDoubleParticle::hide() {
    for (ParticleSystem* trail : {trail1, trail2}) trail->stop();
}

void TrailFxDoubleParticle::destroy() {
    for (ParticleSystem* trail : {trail1, trail2}) trail->node().destroy();
}

void TrailFxMulti::show() {
    for (TrailRenderer* trail : listTrail) trail->emitting = true;
    for (ParticleSystem* particles : listParticle) particles->play();
}

void TrailFxMulti::hide() {
    for (TrailRenderer* trail : listTrail) trail->emitting = false;
    for (ParticleSystem* particles : listParticle) particles->pause();
}

void TrailFxMulti::destroy() {
    for (TrailRenderer* trail : listTrail) trail->node().destroy();
    for (ParticleSystem* particles : listParticle) particles->node().destroy();
}
