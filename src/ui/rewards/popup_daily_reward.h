// The six-day streak. Each day has two shares of gems: one to claim, and one for a rewarded ad or for a VIP member.
#pragma once

#include "core/events.h"
#include "state/daily_reward_helper.h"
#include "ui/popups/popup.h"

/// One day of the streak.
class ILvPopupDailyReward : public Component {
public:
    void setData(const DRPack& drpack, int currentIndex, bool isClaimed);
    void setClickable(bool isClickable);

    Label* textGem = nullptr;
    Label* textDay = nullptr;
    TwoStateObject* bgSwitcher = nullptr;  // state 2 is today, and a button
    Image* imageGem = nullptr;
    Node* groupClaimed = nullptr;
    Color imageGemInactiveColor;
};

class PopupDailyReward : public Listening<Popup, RewardAdReadyEvent> {
public:
    void onClickButtonClaim();
    void onClickButtonDouble();

    void onCreate() override;
    void OnEvent(RewardAdReadyEvent /*event*/) override { updateUi(); }

    std::vector<ILvPopupDailyReward*> listItem;
    // State 1 can be pressed.
    TwoStateObject* buttonClaim = nullptr;
    TwoStateObject* buttonX2 = nullptr;
    TwoStateObject* buttonVipClaim = nullptr;
    Label* textX2Unavailable = nullptr;
    Label* textMessage = nullptr;

private:
    void updateUi();
    void onAdWatched();
    void claimUpTo(int shares, std::string_view source);
};

PopupDailyReward& buildPopupDailyReward(Node& parent);
