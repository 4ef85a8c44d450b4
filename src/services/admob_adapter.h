// The adapter for the one ad network that the game has.
#pragma once

#include "platform/ad_network.h"
#include "services/ad_adapter.h"

class AdmobAdapter final : public AdAdapter {
public:
    static void StartupInit();

    // Whether a banner is on screen, so that screens make room for it.
    static bool bannerLoaded();

    void destroy() override;

    bool isInterstitialReady() const override;
    void loadInterstitial() override;
    void showInterstitial() override;

    bool isRewardedReady() const override;
    void loadRewarded() override;
    void showRewarded() override;

    void loadAndShowBanner() override;
    void hideBanner() override;
    void displayBanner() override;

private:
    const char* typeName() const override { return "AdmobAdapter"; }
    void renew(Ref<FullScreenAd>& agent, AdFormat format, FullScreenAd::Kind kind);
    void reportLoadFailure(NetworkAd& agent, AdFormat format);

    Ref<BannerAd> bannerAgent_;
    Ref<FullScreenAd> interstitialAgent_;
    Ref<FullScreenAd> rewardedAgent_;
};
