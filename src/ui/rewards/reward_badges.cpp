/*
 * Shows on a button how many rewards wait there: the shared badge asks its subclass for the count,
 * on being enabled and on the subclass's event.
 */
#include "ui/rewards/reward_badges.h"

#include "core/style.h"
#include "state/daily_reward_helper.h"
#include "state/magic_box_helper.h"

namespace {

// Sets the pointers only after adding the component, so updateUi, which follows them unchecked,
// must not run before this returns.
template <class Badge>
Badge& buildBadge(Node& button) {
    auto& badge = button.add<Badge>();
    badge.groupCount = &style::badge(button, "GroupCount").minSize(36, 36).node();
    badge.textCount = &style::label(*badge.groupCount, "TextCount", {}, 20);
    return badge;
}

}  // namespace

void RewardBadge::updateUi() {
    const int count = countWaiting();
    // At zero the whole badge disappears, not just its number.
    groupCount->setActive(count > 0);
    textCount->setText(std::to_string(count));
}

int UiDailyRewardDirector::countWaiting() const {
    return DailyRewardHelper::sharesLeftToday();
}

int UiMagicBoxDirector::countWaiting() const {
    return MagicBoxHelper::magicBoxes();
}

UiDailyRewardDirector& buildUiDailyRewardDirector(Node& button) {
    return buildBadge<UiDailyRewardDirector>(button);
}

UiMagicBoxDirector& buildUiMagicBoxDirector(Node& button) {
    return buildBadge<UiMagicBoxDirector>(button);
}
