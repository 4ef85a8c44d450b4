/*
 * Puts the check for a ready rewarded ad, the message when there is none and the report of the
 * location in one place for the buttons that use ads.
 */
#include "ui/rewards/rewarded_ad.h"

#include "platform/toast.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "ui/popups/dialogs.h"

bool requireRewardedAd() {
    if (AdManager::isRewardedAdReady()) return true;
    toast::show(tr("no_more_ad"));
    return false;
}

bool requireRewardedAdOrExplain() {
    if (AdManager::isRewardedAdReady()) return true;
    showMessage(tr("no_more_ad"));
    return false;
}

void watchRewardedAd(std::string_view location, std::function<void()> onWatched) {
    if (!requireRewardedAd()) return;
    showRewardedAd(location, [onWatched = std::move(onWatched)](bool rewardEarned) {
        // An ad that ends without the reward drops the callback silently. It is called unchecked,
        // so it must not be empty.
        if (rewardEarned) onWatched();
    });
}

void showRewardedAd(std::string_view location, std::function<void(bool)> onFinished) {
    AdManager::showRewardedVideo(std::move(onFinished));
    AnalyticHelper::logEventWatchRewardAd(location);
}
