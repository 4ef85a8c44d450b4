// The usual way of a button that pays with a rewarded ad.
#pragma once

#include <functional>
#include <string_view>

/// Whether one is ready; if not, a toast says so.
bool requireRewardedAd();
/// The same with a dialog in place of the toast.
bool requireRewardedAdOrExplain();

/// Shows one, or that toast, and reports the location. `onWatched` comes only for an ad that was watched to its end,
/// seconds later: capture a Ref.
void watchRewardedAd(std::string_view location, std::function<void()> onWatched);
/// For a caller that has made sure of an ad, and waits for it whichever way it ends.
void showRewardedAd(std::string_view location, std::function<void(bool rewardEarned)> onFinished);
