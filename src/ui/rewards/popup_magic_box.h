// Opens a magic box in three taps and draws its prize. The box is spent only as the prize appears.
#pragma once

#include <optional>

#include "core/events.h"
#include "ui/popups/popup.h"

class AutoSound;

enum class BoxState { Idle, Open1, Open2, Open3, Waiting };

class PopupMagicBox : public Listening<Popup, MagicBoxChangedEvent> {
public:
    void onClickBox();
    void onClickIconRewarded();
    /// The last moment of the animation "Open3" calls it.
    void showReward();

    void onCreate() override;
    void OnEvent(MagicBoxChangedEvent /*event*/) override { showBoxesLeft(); }

    Node* boxShakeLayer = nullptr;
    Animator* boxAnimController = nullptr;
    AutoSound* soundOpenBox = nullptr;
    Image* imageReward = nullptr;
    Label* textReward = nullptr;
    Label* textRewardNote = nullptr;
    Label* textBoxLeft = nullptr;
    Label* textHint = nullptr;

private:
    void onPreClosed() override { boxAnimController->stop(); }

    void showBoxesLeft();
    void showHint(const Text& hint);
    void offerChallenge();
    void waitThenEnter(BoxState next, float seconds);
    void enter(BoxState state);
    void stopShaking();
    void reopen();

    BoxState boxState_ = BoxState::Idle;
    // When the prize of this opening appeared; none while the box is still bursting open.
    std::optional<double> lastTimeShowReward_;
};

PopupMagicBox& buildPopupMagicBox(Node& parent);
