/*
 * Loads and shows ads of three formats, each through a slot that holds the adapter now serving it.
 * A slot's priority is a row of decimal digits, each naming a service, and a failed load moves the
 * slot to the next digit. Adapters report to handleStatus, which waits a frame, switches service
 * after a failed load and passes the status to the format's own handler. The static functions act
 * on one registered instance. VIP members get no interstitials or banners, but rewarded ads stay
 * open to them.
 */
#include "services/ad_manager.h"

#include <algorithm>
#include <utility>

#include "core/events.h"
#include "core/fb_remote_config_helper.h"
#include "engine/io/log.h"
#include "platform/config.h"
#include "services/ad_banner.h"
#include "services/ad_helper.h"
#include "services/admob_adapter.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"

namespace {

Ref<AdManager> instance;
// Changed only through setTimeOfLastAd; showing an ad does not touch it.
float lastAdTime = 0;

std::string_view nameOf(AdFormat format) {
    // Follows the order of AdFormat, as does logNames in initAdapter, so a change to the enum must
    // be made in both.
    constexpr std::string_view names[] = {"Interstitial", "Rewarded", "Banner"};
    return names[static_cast<size_t>(format)];
}

struct Service {
    std::string name;
    std::shared_ptr<AdAdapter> adapter;
};

Service findAdService(int digit) {
    // This makes a new adapter on each call; initAdapter swaps it for one that another slot
    // already has.
    if (digit == static_cast<int>(AdService::Admob)) return {"Admob", std::make_shared<AdmobAdapter>()};
    return {};
}

bool isVip() {
    return ClientUser::main().isVipMember();
}

// Cleared first, so that it may ask for the next ad.
void callOnce(auto& callback, auto... arguments) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(arguments...);
}

}  // namespace

void AdManager::initInstance(AdManager& manager) {
    instance = manager;
    manager.startRoutine(manager.initDelayed());
}

void AdManager::manualInitAd() {
    if (!instance || instance->isInited_) return;
    instance->startRoutine(instance->setUp());
    instance->startRoutine(instance->autoLoadInterstitial());
}

bool AdManager::isInterstitialAdReady() {
    const AdAdapter* adapter = adapterOf(AdFormat::Interstitial);
    // The editor counts as ready even without an adapter, so the show functions must return for
    // the editor before they use one.
    return config::isEditor() || (adapter && adapter->isInterstitialReady());
}

void AdManager::loadInterstitialAd(std::string_view location) {
    AdAdapter* adapter = adapterOf(AdFormat::Interstitial);
    // An adapter that is not null also proves that the instance exists, which the lines below rely
    // on.
    if (!adapter || isVip() || instance->isLoadingInterstitial_) return;
    instance->isLoadingInterstitial_ = true;
    adapter->loadInterstitial();
    AnalyticHelper::logEventLoadInterstitialAd(location, instance->slot(AdFormat::Interstitial).serviceName);
}

void AdManager::showInterstitialAd(std::function<void()> finish) {
    // The callback runs even when no ad is shown, so the caller can go on in every case.
    if (config::isEditor() || isVip() || !isInterstitialAdReady()) return callOnce(finish);
    instance->isLoadingInterstitial_ = false;
    // Stored before the ad is shown, so it is in place for any status the adapter reports.
    instance->interstitialAdFinishCallback_ = std::move(finish);
    adapterOf(AdFormat::Interstitial)->showInterstitial();
    instance->logShown(AdFormat::Interstitial);
}

float AdManager::timeOfLastAd() {
    return lastAdTime;
}

void AdManager::setTimeOfLastAd(float seconds) {
    lastAdTime = seconds;
}

bool AdManager::isRewardedAdReady() {
    const AdAdapter* adapter = adapterOf(AdFormat::Rewarded);
    return config::isEditor() || (adapter && adapter->isRewardedReady());
}

void AdManager::loadRewardedAd() {
    AdAdapter* adapter = adapterOf(AdFormat::Rewarded);
    if (!adapter) return;
    adapter->loadRewarded();
    AnalyticHelper::logEventLoadRewardedAd(instance->slot(AdFormat::Rewarded).serviceName);
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback) {
    if (config::isEditor()) return callOnce(callback, true);
    // Here the callback is not called at all, unlike in showInterstitialAd, so a caller that needs
    // an answer tests isRewardedAdReady first.
    if (!isRewardedAdReady()) return;
    instance->rewardedAdFinishCallback_ = std::move(callback);
    adapterOf(AdFormat::Rewarded)->showRewarded();
    instance->logShown(AdFormat::Rewarded);
}

void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
    AdAdapter* adapter = adapterOf(AdFormat::Banner);
    if (!adapter || isVip() || instance->isLoadingBanner_) return;
    instance->bannerAdPresentCallback_ = std::move(onShow);
    instance->isLoadingBanner_ = true;
    adapter->loadAndShowBanner();
}

void AdManager::hideBanner() {
    if (isBannerAdLoaded()) adapterOf(AdFormat::Banner)->hideBanner();
}

void AdManager::displayBanner() {
    if (isBannerAdLoaded()) adapterOf(AdFormat::Banner)->displayBanner();
}

bool AdManager::isBannerAdLoaded() {
    return instance && instance->isLoadedBanner_;
}

// Screens stop making room for a banner as soon as the player is a member, so one that is up must go.
void AdManager::update() {
    if (!AdmobAdapter::bannerLoaded() || !isVip()) return;
    hideBanner();
    AdBanner::hideBanner();
}

void AdManager::onDestroy() {
    for (Slot& served : slots_) {
        // Slots may share an adapter. Emptying them one at a time lowers its count, so with three
        // holders only the third call destroys it.
        checkToDestroyNoFillAdapter(served.adapter);
        served.adapter = nullptr;
    }
}

AdAdapter* AdManager::adapterOf(AdFormat format) {
    return instance ? instance->slot(format).adapter.get() : nullptr;
}

Routine AdManager::initDelayed() {
    co_await seconds(2);
    // In the first session ads start only when manualInitAd is called from elsewhere.
    if (!AdHelper::isFirstSession()) manualInitAd();
}

Routine AdManager::setUp() {
    isInited_ = true;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) initAdapter(format);
    co_await seconds(1);
    loadRewardedAd();
}

Routine AdManager::autoLoadInterstitial() {
    co_await seconds(2);
    // Loading starts ahead of the interval's end: an interval of 60 waits 30 seconds here, and one
    // of 40 or less waits 10.
    co_await seconds(std::max(10.0f, static_cast<float>(FBRemoteConfigHelper::getIntervalShowAdSeconds()) - 30));
    if (!isInterstitialAdReady()) loadInterstitialAd("auto");
}

void AdManager::initAdapter(AdFormat format) {
    Slot& served = slot(format);
    // Digits are read from the right: with priority 312, factor 1 gives 2, factor 10 gives 1 and
    // factor 100 gives 3. Past the last digit the result is 0, which has no adapter.
    Service service = findAdService(served.priority / served.factor % 10);
    // The slot then stays empty, and later loads of this format do nothing.
    if (!service.adapter) return;
    for (const Slot& other : slots_) {
        // One service gets one adapter for all the slots it serves.
        if (other.adapter && other.serviceName == service.name) service.adapter = other.adapter;
    }
    served.adapter = service.adapter;
    served.serviceName = service.name;

    const auto onStatus = [this, format](AdStatus status, const std::string& message) {
        startRoutine(handleStatus(format, status, message));
    };
    switch (format) {
        case AdFormat::Interstitial: served.adapter->initInterstitial(onStatus); break;
        case AdFormat::Rewarded: served.adapter->initRewarded(onStatus); break;
        case AdFormat::Banner: served.adapter->initBanner(onStatus); break;
    }
    constexpr std::string_view logNames[] = {"inter", "rewarded", "banner"};
    Log::debug("\t{} service = {}", logNames[static_cast<size_t>(format)], served.serviceName);
}

void AdManager::switchService(AdFormat format, const std::string& failure) {
    Slot& served = slot(format);
    AnalyticHelper::logEventLoadAdFailed(served.serviceName, nameOf(format), failure);
    // The order matters: the adapter must still be in the slot when its holders are counted, and
    // the slot must be empty before initAdapter looks for an adapter to share, or it could find
    // the one just destroyed.
    checkToDestroyNoFillAdapter(served.adapter);
    served.adapter = nullptr;
    served.factor *= 10;
    initAdapter(format);
}

void AdManager::checkToDestroyNoFillAdapter(const std::shared_ptr<AdAdapter>& adapter) {
    // A count below two means that no other slot uses the adapter.
    if (adapter && std::ranges::count(slots_, adapter, &Slot::adapter) < 2) adapter->destroy();
}

void AdManager::logShown(AdFormat format) {
    AnalyticHelper::logEventShowAd(slot(format).serviceName, nameOf(format));
}

// The message is taken by value because the routine outlives the report that passed it.
Routine AdManager::handleStatus(AdFormat format, AdStatus status, std::string message) {
    if (format == AdFormat::Interstitial && status == AdStatus::LoadSucceeded) isLoadingInterstitial_ = false;
    // Lets report() finish first. After a failed load it clears the callback it has just called,
    // which could otherwise be one that switchService had newly set on the same adapter.
    co_await nextFrame();
    // Comes before the handlers, so that the loads they start go to the new service. When no
    // service is left they find no adapter, and the retries end.
    if (status == AdStatus::LoadFailed) switchService(format, message);
    switch (format) {
        case AdFormat::Interstitial: onInterstitialStatus(status); break;
        case AdFormat::Rewarded: onRewardedStatus(status); break;
        case AdFormat::Banner: onBannerStatus(status); break;
    }
}

void AdManager::onInterstitialStatus(AdStatus status) {
    // Closed and ShowFailed both end a show, so the waiting caller goes on either way.
    if (status == AdStatus::ShowFailed || status == AdStatus::Closed) callOnce(interstitialAdFinishCallback_);
    if (status == AdStatus::Closed) startRoutine(autoLoadInterstitial());
    if (status == AdStatus::LoadFailed) {
        // Must be cleared first, as loadInterstitialAd returns at once while it is set.
        isLoadingInterstitial_ = false;
        loadInterstitialAd("switch_service");
    }
}

void AdManager::onRewardedStatus(AdStatus status) {
    switch (status) {
        case AdStatus::LoadSucceeded: EventManager::TriggerEvent(RewardAdReadyEvent{}); break;
        case AdStatus::LoadFailed: loadRewardedAd(); break;
        case AdStatus::Rewarded: callOnce(rewardedAdFinishCallback_, true); break;
        case AdStatus::Closed:
        // callOnce has emptied the callback if a reward came first, so a later ending cannot
        // report a second result.
        case AdStatus::ShowFailed: callOnce(rewardedAdFinishCallback_, false); break;
        case AdStatus::ShowSucceeded: break;
    }
}

void AdManager::onBannerStatus(AdStatus status) {
    // A banner counts as loaded only once it is shown, so LoadSucceeded changes nothing. After a
    // failed load the new service waits for the next loadAndShowBannerAd.
    if (status != AdStatus::ShowSucceeded && status != AdStatus::LoadFailed) return;
    isLoadingBanner_ = false;
    isLoadedBanner_ = status == AdStatus::ShowSucceeded;
    if (isLoadedBanner_) {
        callOnce(bannerAdPresentCallback_);
        logShown(AdFormat::Banner);
    } else {
        // Dropped, so that it does not run for a later banner.
        bannerAdPresentCallback_ = nullptr;
    }
}
