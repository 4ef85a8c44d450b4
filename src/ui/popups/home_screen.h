// What the pages and popups beneath the home screen ask of it: HomeScreen::get().showSongs().
// Each call does nothing while no home screen is open.
#pragma once

#include "core/port.h"
#include "music/song_data.h"
#include "state/game_mode.h"

class HomeScreen : public Port<HomeScreen> {
public:
    virtual bool isOpen() const { return false; }
    /// Back to the songs from the shop or the settings.
    virtual void showSongs() {}
    /// The shop, scrolled to its gems or to its VIP row.
    virtual void showShopGems() {}
    virtual void showShopVip() {}
    /// The shop's rows again, after one of its cosmetics was won elsewhere.
    virtual void refreshShopRows() {}
    virtual void enterChallenge() {}
    /// After the challenge screen has closed over it.
    virtual void fadeIn() {}
    /// What the Start button plays.
    virtual void setCurrentSong(SongRef /*song*/, GameMode /*mode*/) {}
};
