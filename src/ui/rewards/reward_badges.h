// The counts on the home screen's treasure and magic-box buttons.
#pragma once

#include "core/events.h"
#include "engine/scene/node.h"

class Label;

class RewardBadge : public Component {
public:
    void updateUi();

    void onEnable() override { updateUi(); }

    Node* groupCount = nullptr;
    Label* textCount = nullptr;

protected:
    virtual int countWaiting() const = 0;
};

/// The shares of today's reward that are still to be claimed.
class UiDailyRewardDirector : public Listening<RewardBadge, ClaimDailyReward> {
public:
    void OnEvent(ClaimDailyReward /*event*/) override { updateUi(); }

private:
    int countWaiting() const override;
};

class UiMagicBoxDirector : public Listening<RewardBadge, MagicBoxChangedEvent> {
public:
    void OnEvent(MagicBoxChangedEvent /*event*/) override { updateUi(); }

private:
    int countWaiting() const override;
};

/// Each puts its badge on the corner of that button.
UiDailyRewardDirector& buildUiDailyRewardDirector(Node& button);
UiMagicBoxDirector& buildUiMagicBoxDirector(Node& button);
