// The row that gives gems for a rewarded ad, a few times a day.
#pragma once

#include "core/events.h"
#include "core/style.h"

class ILvGemFree : public Listening<Component, RewardAdReadyEvent> {
public:
    static constexpr int GEMS = 5;

    /// An ad is ready, and the day's limit is not used up.
    static bool isRewardedAdReady();

    void setStateEnable(bool isAvailable);
    void onClickButtonWatchAd();

    void onEnable() override;
    void OnEvent(RewardAdReadyEvent /*event*/) override { refresh(); }

    Button* buttonAd = nullptr;
    Label* textHint = nullptr;

private:
    void refresh() { setStateEnable(isRewardedAdReady()); }
};

/// A `style::panel`.
ILvGemFree& buildILvGemFree(Node& parent);
