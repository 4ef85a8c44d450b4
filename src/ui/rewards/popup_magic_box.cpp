#include "ui/rewards/popup_magic_box.h"

#include <cmath>
#include "ui/popups/home_screen.h"

#include "core/auto_sound.h"
#include "core/collection_x.h"
#include "core/sound_effect.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "services/analytic_helper.h"
#include "state/magic_box_helper.h"
#include "ui/popups/dialogs.h"
#include "ui/rewards/magic_box_reward.h"

namespace {

constexpr float STEP_SECONDS = 1;
constexpr float PRIZE_SECONDS = 2;  // before the prize can be tapped away
constexpr float REOPEN_SECONDS = 1.5f;

struct Shake {
    float seconds;
    float degrees;
    float vibrato;     // swings a second
    float randomness;  // degrees by which a swing strays from its axis
};

struct BoxStep {
    const char* hint;
    const char* animation;
    BoxState next;
    Shake shake;
    float pitch;
};

// By the state that it starts from.
constexpr BoxStep BOX_STEPS[] = {
    {"box_hint_first", "Open1", BoxState::Open1, {1, 20, 18, 18}, 1},
    {"box_hint_second", "Open2", BoxState::Open2, {0.6f, 35, 25, 20}, 1.25f},
    {"box_hint_last", "Open3", BoxState::Open3, {0.3f, 45, 45, 36}, 1.5f},
};

// Swings that die down and build up again, for ever.
void startShaking(Node& layer, const Shake& shake) {
    const int swings = int(shake.seconds * shake.vibrato);
    std::vector<float> angles{0};
    for (int swing = 0; swing < swings; ++swing) {
        const float stray = std::cos(glm::radians(rng::range(-shake.randomness, shake.randomness)));
        const float fading = 1 - float(swing) / float(swings - 1);
        angles.push_back((swing % 2 ? -1.0f : 1.0f) * shake.degrees * stray * fading);
    }
    const auto turn = [&layer, angles](float at) {
        const size_t swing = std::min(size_t(at), angles.size() - 2);
        layer.setLocalAngles({0, 0, glm::mix(angles[swing], angles[swing + 1], at - float(swing))});
    };
    tween::value(layer, 0, float(swings), shake.seconds, turn).ease(Ease::Linear).loops(Tween::FOREVER, Loop::Yoyo);
}

}  // namespace

void PopupMagicBox::onCreate() {
    showBoxesLeft();
    enter(BoxState::Idle);
}

void PopupMagicBox::showBoxesLeft() {
    textBoxLeft->setText(tr("boxes_left", {{"NUM_BOX", MagicBoxHelper::magicBoxes()}}));
}

void PopupMagicBox::showHint(const Text& hint) {
    textHint->setText(hint);
    style::popIn(*textHint);
}

void PopupMagicBox::onClickBox() {
    if (boxState_ == BoxState::Waiting) return;
    // Before the state's own rule, so that the box whose prize took the last one leads on to the challenge too.
    if (MagicBoxHelper::magicBoxes() <= 0) return offerChallenge();
    // The opened box stands within the prize's stage; until the prize appears, a tap does nothing.
    if (boxState_ == BoxState::Open3) return onClickIconRewarded();

    const BoxStep& step = BOX_STEPS[size_t(boxState_)];
    waitThenEnter(step.next, STEP_SECONDS);
    stopShaking();
    startShaking(*boxShakeLayer, step.shake);
    boxAnimController->play(step.animation);
    playSound("box_tap", 1, step.pitch);
}

void PopupMagicBox::offerChallenge() {
    const auto enterChallenge = [] { HomeScreen::get().enterChallenge(); };
    askYesOrNo(tr("magicbox_enter_challenge"), [popup = Ref(*this), enterChallenge] {
        if (popup) popup->Close(enterChallenge);
    });
}

void PopupMagicBox::waitThenEnter(BoxState next, float seconds) {
    boxState_ = BoxState::Waiting;
    textHint->setText({});
    tween::kill(*this);
    tween::after(*this, seconds, [this, next] { enter(next); });
}

void PopupMagicBox::enter(BoxState state) {
    boxState_ = state;
    if (state == BoxState::Open3) return;
    showHint(tr(MagicBoxHelper::magicBoxes() > 0 ? BOX_STEPS[size_t(state)].hint : "box_hint_none"));
}

void PopupMagicBox::stopShaking() {
    tween::kill(*boxShakeLayer);
    boxShakeLayer->setLocalAngles({0, 0, 0});
}

void PopupMagicBox::showReward() {
    stopShaking();
    if (MagicBoxHelper::magicBoxes() <= 0) return reopen();  // the backend's count came in since the last tap

    lastTimeShowReward_ = frame::time();
    soundOpenBox->Play();
    MagicBoxHelper::updateToATTL(-1);
    const std::vector<MagicBoxReward> candidates = MagicBoxReward::candidates();
    const MagicBoxReward& reward = CollectionX::sampleOne(candidates);
    imageReward->setPicture(reward.previewFile);
    textReward->setText(reward.name);
    textRewardNote->setText(tr(reward.type == MagicBoxReward::Type::GEM ? "box_prize_gems" : "box_prize_in_shop"));
    reward.grant();
    AnalyticHelper::logEventResourceFlowTypeSink("MagicBox", 1, "OpenMagicBox", "MagicBox");

    HomeScreen::get().refreshShopRows();
    tween::after(*this, PRIZE_SECONDS, [this] { showHint(tr("box_hint_continue")); });
}

// Only a prize that has appeared, and has been shown a while, gives way to the next box.
void PopupMagicBox::onClickIconRewarded() {
    if (boxState_ != BoxState::Open3 || !lastTimeShowReward_) return;
    if (frame::time() - *lastTimeShowReward_ >= PRIZE_SECONDS) reopen();
}

void PopupMagicBox::reopen() {
    lastTimeShowReward_.reset();
    boxAnimController->play("Reopen");
    waitThenEnter(BoxState::Idle, REOPEN_SECONDS);
}
