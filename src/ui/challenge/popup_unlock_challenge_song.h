// Offers a closed song of the season for gems.
#pragma once

#include "online/challenge/challenge_data.h"
#include "ui/popups/popup.h"

class PopupUnlockChallengeSong : public Popup {
public:
    static constexpr int UNLOCK_PRICE = 10;

    void setSongData(ChallengeSongData song);
    void onClickButtonUnlock();

    ChallengeSongData data;
    Image* songCover = nullptr;
    Label* textSongTitle = nullptr;
};

PopupUnlockChallengeSong& buildPopupUnlockChallengeSong(Node& parent);
