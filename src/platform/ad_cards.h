// The promotional cards that stand in for ads. Each call shows the next of the game's promotions.
#pragma once

#include <functional>

class Node;

namespace adCards {

inline constexpr float BANNER_HEIGHT = 96;
inline constexpr int REWARDED_SECONDS = 5;

Node& buildBanner(Node& parent);

// Both call back once the card has gone. The rewarded one goes by itself when it has been watched to the end.
using OnClosed = std::function<void(bool watchedToTheEnd)>;
Node& buildInterstitial(const OnClosed& onClosed);
Node& buildRewarded(const OnClosed& onClosed);

}  // namespace adCards
