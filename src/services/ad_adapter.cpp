/*
 * Passes an adapter's status reports to the callback of the format concerned, and drops all
 * callbacks on destroy.
 */
#include "services/ad_adapter.h"

#include "engine/io/log.h"

void AdAdapter::destroy() {
    Log::debug("TEST: destroy adapter: {}", typeName());
    interstitialCallback_ = nullptr;
    rewardedCallback_ = nullptr;
    bannerCallback_ = nullptr;
}

void AdAdapter::report(AdFormat format, AdStatus status, const std::string& message) {
    // A reference, so that clearing it after a failed load clears the member itself.
    StatusCallback& callback = format == AdFormat::Interstitial ? interstitialCallback_
                               : format == AdFormat::Rewarded   ? rewardedCallback_
                                                                : bannerCallback_;
    if (callback) callback(status, message);
    if (status == AdStatus::LoadFailed) callback = nullptr;
}
