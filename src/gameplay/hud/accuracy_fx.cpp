/*
 * Animates the pop-ups that judge a jump and the titles for long combos, by tweening a node's
 * scale and the alpha of its canvas group. A pop-up goes from show to a delayed fade and ends in
 * resetFx, which leaves it small and switched off. A title starts large, settles, shakes on a
 * child node and is flattened away.
 */
#include "gameplay/hud/accuracy_fx.h"

#include "engine/tween/tween.h"
#include "gameplay/hud/hud_style.h"

namespace {

constexpr float COMBO_AT_FULL_FLARE = 50;

}  // namespace

void AccuracyFxCounter::show() {
    if (!hasAlreadyHide()) node().setScale(0.7f).cutMotion();  // so that each beat of a streak pops
    node().setActive(true);
    // The last showing may still have a fade waiting whose end calls resetFx. Left alive, it would
    // switch this showing off midway.
    stopTweens();
    tween::scale(node(), 1, 0.15f).ease(Ease::OutBack);
    tween::fade(fxSprite, 1, 0.15f);
    tween::fade(fxSprite, 0, 0.4f).delay(0.4f).onComplete([this] { resetFx(); });
}

void AccuracyFxCounter::hide() {
    stopTweens();
    tween::fade(fxSprite, 0, 0.1f).onComplete([this] { resetFx(); });
}

void AccuracyFxCounter::resetFx() {
    node().setScale(0.1f).setActive(false);
    // Full alpha is restored while the node is off, ready for the next show.
    fxSprite->setAlpha(1);
}

bool AccuracyFxCounter::hasAlreadyHide() const {
    return !node().isActiveSelf();
}

void AccuracyFxCounter::stopTweens() {
    tween::kill(node());
    tween::kill(*fxSprite);
}

void PerfectFxCounter::setPerfectComboNumber(int combo) {
    // Nine is the last combo for the one-digit label; ten moves to the other.
    textCounterOneDigit->shown(combo < 10);
    textCounterManyDigit->shown(combo > 9);
    Label& counter = combo < 10 ? *textCounterOneDigit : *textCounterManyDigit;
    counter.setText(std::to_string(combo));
    hud::punch(counter, 1.5f);
    // The flare grows with the combo up to 50: a combo of 25 gives 0.55, and from 50 on it stays
    // at 0.8.
    flare->setAlpha(glm::mix(0.3f, 0.8f, clamp01(static_cast<float>(combo) / COMBO_AT_FULL_FLARE)));
}

void TitleFxOnCombo::show(const TitleOnCombo& title) {
    constexpr float STAY = 1.8f;
    resetFx();
    text->setText(title.words);
    text->tint(hud::sheen(title.color));
    flare->setColor(title.color.withAlpha(0.6f));
    node().setActive(true);
    tween::scale(node(), 1, 0.2f);
    tween::fade(fxSprite, 1, 0.25f);
    shake();
    tween::fade(fxSprite, 0, 0.3f).delay(STAY);
    // Runs 0.05 seconds longer than the fade above, so the title is already transparent when hide
    // switches it off.
    tween::scale(node(), HIDE_SCALE_VALUE, 0.35f).delay(STAY).onComplete([this] { hide(); });
}

void TitleFxOnCombo::shake() {
    const auto wobble = [this](float t) {
        // Five full swings that die away, widening x as y narrows: at t = 0.05 the scale is 1.152
        // by 0.848, and at t = 1 it is back to 1.
        const float swing = 0.16f * (1 - t) * std::sin(t * 10 * glm::pi<float>());
        fxSprite->node().setScale({1 + swing, 1 - swing, 1});
    };
    tween::value(*fxSprite, 0, 1, 0.35f, wobble).delay(0.2f).ease(Ease::Linear);
}

void TitleFxOnCombo::hide() {
    resetFx();
    node().setActive(false);
}

void TitleFxOnCombo::resetFx() {
    tween::kill(node());
    tween::kill(*fxSprite);
    // The title begins at six times its size, so the tween to 1 in show makes it drop into place.
    node().setScale(6).cutMotion();
    fxSprite->node().setScale(1).cutMotion();
    fxSprite->setAlpha(0);
}
