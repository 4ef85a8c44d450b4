// Loads and shows interstitials, rewarded ads and a banner. What the network reports reaches the game a frame later.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/ad_adapter.h"

// Until there is an instance, no ad is ever ready.
class AdManager final : public Component {
public:
    // Sets ads up after 2 s, except in the first session, which waits for manualInitAd.
    static void initInstance(AdManager& manager);
    static void manualInitAd();

    static bool isInterstitialAdReady();
    // The location only labels the analytics event.
    static void loadInterstitialAd(std::string_view location);
    // Calls finish when the ad is over, or at once when none is ready.
    static void showInterstitialAd(std::function<void()> finish);
    // Seconds since launch at which a run last ended in an interstitial.
    static float timeOfLastAd();
    static void setTimeOfLastAd(float seconds);

    static bool isRewardedAdReady();
    static void loadRewardedAd();
    // Calls back once, after the ad has gone: true when the reward was earned. Does nothing when no ad is ready.
    // The caller may be gone by then, so capture a Ref.
    static void showRewardedVideo(std::function<void(bool rewardEarned)> callback);

    static void loadAndShowBannerAd(std::function<void()> onShow = {});
    static void hideBanner();
    static void displayBanner();
    static bool isBannerAdLoaded();

    void update() override;
    void onDestroy() override;

private:
    static constexpr int DEFAULT_INTERSTITIAL_PRIORITY = 2;
    static constexpr int DEFAULT_REWARDED_PRIORITY = 2;
    static constexpr int DEFAULT_BANNER_PRIORITY = 2;

    // How one format is served.
    struct Slot {
        int priority = 0;  // its digits are AdService values, tried from the lowest up
        int factor = 1;
        std::shared_ptr<AdAdapter> adapter{};
        std::string serviceName{};
    };

    static AdAdapter* adapterOf(AdFormat format);
    Slot& slot(AdFormat format) { return slots_[static_cast<size_t>(format)]; }

    Routine initDelayed();
    Routine setUp();
    Routine autoLoadInterstitial();
    void initAdapter(AdFormat format);
    void switchService(AdFormat format, const std::string& failure);
    void checkToDestroyNoFillAdapter(const std::shared_ptr<AdAdapter>& adapter);
    void logShown(AdFormat format);

    Routine handleStatus(AdFormat format, AdStatus status, std::string message);
    void onInterstitialStatus(AdStatus status);
    void onRewardedStatus(AdStatus status);
    void onBannerStatus(AdStatus status);

    std::array<Slot, 3> slots_{
        {{DEFAULT_INTERSTITIAL_PRIORITY}, {DEFAULT_REWARDED_PRIORITY}, {DEFAULT_BANNER_PRIORITY}}};
    std::function<void()> interstitialAdFinishCallback_;
    std::function<void(bool)> rewardedAdFinishCallback_;
    std::function<void()> bannerAdPresentCallback_;
    bool isInited_ = false;
    bool isLoadingInterstitial_ = false;
    bool isLoadingBanner_ = false;
    bool isLoadedBanner_ = false;
};
