#include "ui/rewards/rewarded_ad.h"

#include "core/screens.h"
#include "platform/toast.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"

bool requireRewardedAd() {
    if (AdManager::isRewardedAdReady()) return true;
    toast::show(tr("no_more_ad"));
    return false;
}

bool requireRewardedAdOrExplain() {
    if (AdManager::isRewardedAdReady()) return true;
    Screens::get().showDialogOneButton({}, tr("no_more_ad"), tr("ok"));
    return false;
}

void watchRewardedAd(std::string_view location, std::function<void()> onWatched) {
    if (!requireRewardedAd()) return;
    AdManager::showRewardedVideo([onWatched = std::move(onWatched)](bool rewardEarned) {
        if (rewardEarned) onWatched();
    });
    AnalyticHelper::logEventWatchRewardAd(location);
}
