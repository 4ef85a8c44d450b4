// Offers a song that wants a higher level: for good for gems, or once for an ad.
#pragma once

#include "music/song_data.h"
#include "ui/popups/popup.h"

class PopupUnlockSong : public Popup {
public:
    static constexpr int UNLOCK_PRICE = 30;

    void setSongData(SongRef song);
    void onClickButtonUnlock();
    void onClickButtonTry();

    SongRef songData;
    Image* songCover = nullptr;
    Label* textSongTitle = nullptr;
    Label* textReachLevel = nullptr;
};

PopupUnlockSong& buildPopupUnlockSong(Node& parent);

struct UnlockOffer {
    Image& songCover;
    Label& textSongTitle;
    Label& textCondition;  // what would open it for free
    Button& buttonUnlock;
};

/// Fills a card that offers a locked song for gems.
UnlockOffer buildUnlockOffer(Popup& popup, int price);

namespace songs {

/// Offers a locked song for gems or an ad.
void showPopupUnlockSong(const SongRef& song);

}  // namespace songs
