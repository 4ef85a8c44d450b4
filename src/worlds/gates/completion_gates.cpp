/*
 * Drives how the lap gates appear and vanish. The whirlpool writes one pair of hole and distortion
 * to its layers, the fading gate changes the start alphas of two emitters, and the hexagon plays
 * and stops its emitter. The delayed ways out first start an effect or a wait, and the next
 * appearance sets the starting look again.
 */
#include "worlds/gates/completion_gates.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace {

constexpr float WHOLE_HOLE = 0.5f;  // swallows the picture
constexpr float DIGIT_OFFSET = 0.35f;

}  // namespace

void CompletionGateBlackHole::setEffect(float hole, float distortion) {
    for (SpriteRenderer* layer : fxBlackHole) layer->blackHole = {hole, distortion};
}

void CompletionGateBlackHole::doAppear() {
    tween::kill(*this);
    setEffect(WHOLE_HOLE, startDistortion);
    CompletionGate::doAppear();
    const auto close = [this](float hole) { setEffect(hole, startDistortion); };
    tween::value(*this, WHOLE_HOLE, 0, 1.5f, close).ease(Ease::Linear);
}

void CompletionGateBlackHole::doDisappear() {
    tween::kill(*this);
    CompletionGate::doDisappear();
    setEffect(WHOLE_HOLE, startDistortion);
}

void CompletionGateBlackHole::delayedDisappear() {
    // At a share of 0.5 the hole is 0.25, and distortions of 0.2 and 1 mix to 0.6.
    const auto tearOpen = [this](float share) {
        setEffect(WHOLE_HOLE * share, glm::mix(startDistortion, endDistortion, share));
    };
    // A closing tween still under way would write the same two values against this one.
    tween::kill(*this);
    tween::value(*this, 0, 1, 1.2f, tearOpen).ease(Ease::InSine).onComplete([this] { doDisappear(); });
}

void CompletionGateFading::setAlphas(float first, float second) {
    const Color color = particle1->settings.startColor;
    particle1->settings.startColor = color.withAlpha(first);
    particle2->settings.startColor = color.withAlpha(second);
}

// It stays in sight where it stood, but must not begin a lap of the track that is laid through it after a continue.
void CompletionGateFading::setTriggerEnabled(bool enabled) {
    if (auto* trigger = node().get<Collider>()) trigger->setEnabled(enabled);
}

void CompletionGateFading::doAppear() {
    setAlphas(p1Alpha, p2Alpha);
    CompletionGate::doAppear();
    setTriggerEnabled(true);
}

// The base method is not called, unlike in the whirlpool and the hexagon: the alphas return and
// just the trigger goes off.
void CompletionGateFading::doDisappear() {
    setAlphas(p1Alpha, p2Alpha);
    setTriggerEnabled(false);
}

void CompletionGateFading::delayedDisappear() {
    setAlphas(0, 0);
    disappearAfter(1);
}

void NumberedGate::setTextLap(int numLap) {
    const auto& digits = SpriteText::instance->numberSprites;
    // Lap 123 gives tens 2 and ones 3. Lap 7 gives tens 0, so the left digit is hidden and the 7
    // moves to the middle.
    const int tens = numLap / 10 % 10;
    spriteNumLap1->setPicture(digits.at(tens));
    spriteNumLap1->node().setLocalX(-DIGIT_OFFSET).setActive(tens != 0);
    spriteNumLap2->setPicture(digits.at(numLap % 10));
    spriteNumLap2->node().setLocalX(tens != 0 ? DIGIT_OFFSET : 0);
}

void CompletionGateHexagon::doAppear() {
    CompletionGate::doAppear();
    hexagonParticle->play();
}

void CompletionGateHexagon::doDisappear() {
    hexagonParticle->stop();
    CompletionGate::doDisappear();
}

void CompletionGateTube::setColor(Color color) {
    gateMaterial->color = color;
}
