// After a fall: a few seconds in which to go on for free, for a rewarded ad or for gems.
// It ends in exactly one of a continue and the next screen.
#pragma once

#include "ui/run/run_popup.h"

class PopupContinueGame : public RunPopup {
public:
    static constexpr int COUNTDOWN_SECONDS = 3;

    void onClickButtonContinueFree();
    void onClickButtonContinueAd();
    void onClickButtonContinueGem();
    void onClickButtonNoThank() { endRun(); }

    void onCreate() override;
    void onStart() override;

    Node* freeButton = nullptr;
    Node* payButtons = nullptr;
    Button* buttonAd = nullptr;
    Node* buttonGem = nullptr;
    Node* buttonNoThank = nullptr;
    Node* shineFree = nullptr;
    Node* shineAd = nullptr;
    Node* shineGem = nullptr;
    Label* textGemPrice = nullptr;
    Label* textCountdown = nullptr;
    ProgressBar* fill = nullptr;
    Node* gemBalance = nullptr;

protected:
    void onPreClosed() override;

private:
    void showCountdown(float time);
    /// For as long as an ad or the gem popup is open.
    void holdCountdown(bool held);
    void onAdFinished(bool rewardEarned);
    void onGemPopupClosed();
    /// Of the next continue for gems, at the moment of asking.
    int gemPrice() const;
    void continueForGems(void (*changeBalance)(int), std::string_view analyticsItem);
    void continueRun();

    int shownNumber_ = COUNTDOWN_SECONDS;
};

PopupContinueGame& buildPopupContinueGame(Node& parent);
