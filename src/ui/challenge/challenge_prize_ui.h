// The table of a season's prizes, with the band that the player's rank earns picked out.
#pragma once

#include <vector>

#include "core/style.h"

class NetworkAvatar;

class ILvChallengePrize : public Component {
public:
    /// An index of `ChallengeHelper::listChallengePrize`.
    void setPrize(int band);

    Label* textGem = nullptr;
    Label* textBox = nullptr;
    // An item may lack these.
    Label* textRange = nullptr;
    NetworkAvatar* avatar = nullptr;
};

class ChallengePrizeUI : public Component {
public:
    void glowItemPrize(int index);
    void unGlowAllItems();

    void onCreate() override;

    ILvChallengePrize* itemFirstPrize = nullptr;
    std::vector<ILvChallengePrize*> listItemPrize;
    ILvChallengePrize* itemGlow = nullptr;  // stands in for the player's band
};

/// The first prize on one line.
ILvChallengePrize& buildItemFirstPrize(Node& parent);
void buildPrizeTable(ChallengePrizeUI& prizes, Node& parent);
