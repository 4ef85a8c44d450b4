/*
 * Answers each hand tap event with a pressing hand and a ripple beside the track. The hand is a
 * single particle whose size curve makes the press, so no tween is involved.
 */
#include "gameplay/hud/tutorial_autoplay.h"

#include "engine/scene/node.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/hud/hud_effects.h"
#include "platform/palette.h"

void TutorialAutoplay::onCreate() {
    listScreenTapFx.setFirst(*screenTapFx);
}

void TutorialAutoplay::OnEvent(TutorialHandTapEvent /*event*/) {
    // Removes a hand still on screen, so that quick taps never show two.
    handPointerFx->clear();
    replay(*handPointerFx);
    listScreenTapFx.play();
}

TutorialAutoplay& buildTutorialAutoplay(Node& parent) {
    constexpr float STAY = 1.2f;
    // A share of the particle's life, 0.15. The hand is smallest after 0.18 s, has sprung back by
    // 0.36 s and fades from 0.9 s on.
    constexpr float PRESS = 0.18f / STAY;  // the hand is told that long before the note

    ParticleSettings hand = bursts::of("icons/hand", 1, Color::white(), 1, STAY);
    hand.sortingOrder = EFFECT_ORDER + 2;
    hand.sizeOverLife = Curve::smooth({{0, 1.1f}, {PRESS, 0.8f}, {2 * PRESS, 1.05f}});
    hand.colorOverLife = {{0.75f, Color::white()}, {1, Color::white().withAlpha(0)}};
    // Copied once the curves are set, so the shadow presses and fades with the hand, one order
    // below it.
    ParticleSettings shadow = hand;
    shadow.sortingOrder = EFFECT_ORDER + 1;
    shadow.startColor = palette::night.withAlpha(0.5f);

    auto& autoplay = parent.addChild("TutorialAutoplay").setLocalPosition({1.6f, -1.4f, 0}).add<TutorialAutoplay>();
    autoplay.screenTapFx = &buildScreenTapFx(autoplay.node());
    autoplay.handPointerFx = &addParticles(autoplay.node(), "HandPointerFx", hand);
    Node& handNode = autoplay.handPointerFx->node().setLocalPosition({0.08f, -0.38f, 0});  // fingertip on the ripple
    addParticles(handNode, "Shadow", shadow).node().setLocalPosition({0.04f, -0.05f, 0});
    return autoplay;
}
