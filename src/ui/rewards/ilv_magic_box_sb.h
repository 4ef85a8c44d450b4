// The row of the song list that offers the day's free magic box for a rewarded ad. One press uses it up.
#pragma once

#include "engine/scene/node.h"

class ILvMagicBoxSB : public Component {
public:
    void onClickButtonWatchAd();

private:
    static void rewardMagicBox();
};

ILvMagicBoxSB& buildILvMagicBoxSB(Node& parent);
