/*
 * Holds at most one banner, one interstitial and one rewarded ad, and turns what the network says
 * about them into report calls with a format and a status. A load hooks up the callbacks of a new
 * agent before it starts the request, so that an early answer is not missed. Showing acts on the
 * agent held at that moment. The last banner to load is kept outside the adapters, because the
 * static bannerLoaded has no adapter to ask.
 */
#include "services/admob_adapter.h"

#include "engine/io/log.h"
#include "platform/config.h"

namespace {

// The banner that came on screen last, of any adapter.
Ref<BannerAd> latestBanner;

// Takes an empty reference too, so destroy need not know which formats were ever requested.
void discard(Ref<NetworkAd> agent) {
    if (agent) agent->discard();
}

}  // namespace

void AdmobAdapter::StartupInit() {
    adNetwork::initialize();
}

bool AdmobAdapter::bannerLoaded() {
    return latestBanner && !latestBanner->isHidden();
}

void AdmobAdapter::destroy() {
    AdAdapter::destroy();
    discard(bannerAgent_);
    discard(interstitialAgent_);
    discard(rewardedAgent_);
}

bool AdmobAdapter::isInterstitialReady() const {
    return interstitialAgent_ && interstitialAgent_->isLoaded();
}

void AdmobAdapter::loadInterstitial() {
    // An ad that is already loaded is kept, and the caller still gets its LoadSucceeded without a
    // new request.
    if (isInterstitialReady()) return report(AdFormat::Interstitial, AdStatus::LoadSucceeded);
    renew(interstitialAgent_, AdFormat::Interstitial, FullScreenAd::Kind::Interstitial);
    interstitialAgent_->onClosed = [this](bool) { report(AdFormat::Interstitial, AdStatus::Closed); };
    interstitialAgent_->load(config::getString("ads.interstitialUnit"));
}

void AdmobAdapter::showInterstitial() {
    // Without an agent nothing is shown and no status is reported, so a caller that waits for
    // Closed must check isInterstitialReady first.
    if (interstitialAgent_) interstitialAgent_->show();
}

bool AdmobAdapter::isRewardedReady() const {
    return rewardedAgent_ && rewardedAgent_->isLoaded();
}

void AdmobAdapter::loadRewarded() {
    if (isRewardedReady()) return report(AdFormat::Rewarded, AdStatus::LoadSucceeded);
    renew(rewardedAgent_, AdFormat::Rewarded, FullScreenAd::Kind::Rewarded);
    rewardedAgent_->onClosed = [this](bool rewardEarned) {
        // One close gives one status: Rewarded when the reward was earned, otherwise Closed. The
        // next ad is requested only after that.
        report(AdFormat::Rewarded, rewardEarned ? AdStatus::Rewarded : AdStatus::Closed);
        loadRewarded();
    };
    rewardedAgent_->load(config::getString("ads.rewardedUnit"));
}

void AdmobAdapter::showRewarded() {
    if (rewardedAgent_) rewardedAgent_->show();
}

void AdmobAdapter::loadAndShowBanner() {
    discard(bannerAgent_);
    bannerAgent_ = BannerAd::create();
    bannerAgent_->onLoaded = [this] {
        // Set on loading and not on request, so a banner that never arrives does not make
        // bannerLoaded true.
        latestBanner = bannerAgent_;
        report(AdFormat::Banner, AdStatus::ShowSucceeded);
    };
    reportLoadFailure(*bannerAgent_, AdFormat::Banner);
    bannerAgent_->load(config::getString("ads.bannerUnit"));
}

void AdmobAdapter::hideBanner() {
    Log::debug("Enter Hide Banner");
    if (bannerAgent_) bannerAgent_->hide();
}

void AdmobAdapter::displayBanner() {
    if (bannerAgent_) bannerAgent_->show();
}

// An ad that is on screen stays until the player closes it, and then goes by itself.
void AdmobAdapter::renew(Ref<FullScreenAd>& agent, AdFormat format, FullScreenAd::Kind kind) {
    if (agent && !agent->isShowing()) agent->discard();
    agent = FullScreenAd::create(kind);
    agent->onLoaded = [this, format] { report(format, AdStatus::LoadSucceeded); };
    agent->onFailedToShow = [this, format] { report(format, AdStatus::ShowFailed); };
    reportLoadFailure(*agent, format);
}

void AdmobAdapter::reportLoadFailure(NetworkAd& agent, AdFormat format) {
    // Of the reports made here, only this one carries a message.
    agent.onFailedToLoad = [this, format](const std::string& message) {
        report(format, AdStatus::LoadFailed, message);
        Log::debug("HandleFailedToReceiveAd event received with message: {}", message);
    };
}
