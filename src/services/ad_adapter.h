// What the ad manager asks of an ad network.
#pragma once

#include <functional>
#include <string>

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdStatus { LoadFailed, LoadSucceeded, ShowFailed, ShowSucceeded, Closed, Rewarded };
// One decimal digit of a priority. The other digits name networks that have no adapter.
enum class AdService { None = 0, Admob = 2 };

class AdAdapter {
public:
    using StatusCallback = std::function<void(AdStatus status, const std::string& message)>;

    virtual ~AdAdapter() = default;
    virtual void destroy();

    virtual void initInterstitial(StatusCallback callback) { interstitialCallback_ = std::move(callback); }
    virtual bool isInterstitialReady() const { return false; }
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}

    // A rewarded ad that was shown ends in exactly one of Rewarded, Closed and ShowFailed.
    virtual void initRewarded(StatusCallback callback) { rewardedCallback_ = std::move(callback); }
    virtual bool isRewardedReady() const { return false; }
    virtual void loadRewarded() {}
    virtual void showRewarded() {}

    virtual void initBanner(StatusCallback callback) { bannerCallback_ = std::move(callback); }
    virtual void loadAndShowBanner() {}
    virtual void hideBanner() {}
    virtual void displayBanner() {}

protected:
    virtual const char* typeName() const { return "AdAdapter"; }

    // A failed load is the last thing that its format reports.
    void report(AdFormat format, AdStatus status, const std::string& message = {});

private:
    StatusCallback interstitialCallback_;
    StatusCallback rewardedCallback_;
    StatusCallback bannerCallback_;
};
