/*
 * Takes a song from the list into a run. `play` wraps `enter` in a callback and hands it to
 * `leaveFor`, which loads the song and lets the current list screen fade before the callback runs.
 * On the paying side, `offerForGems` asks, `buy` takes the gems, and `unlock` stores the result
 * and refreshes the row.
 */
#include "ui/songs/song_start.h"

#include "core/sound_effect.h"
#include "engine/ui/callback.h"
#include "music/song_helper.h"
#include "music/song_loader.h"
#include "music/song_previewer.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "ui/popups/dialogs.h"
#include "ui/popups/home_screen.h"
#include "ui/rewards/gem_check.h"

SongListScreen::~SongListScreen() {
    // A newer screen may have registered before this one is destroyed, and its pointer must
    // survive.
    if (current_ == this) current_ = nullptr;
}

// `onComplete` is taken by value, so it lives in the coroutine and outlasts the wait.
Routine SongListScreen::callAfterFade(std::function<void()> onComplete) {
    co_await unscaledSeconds(0.2f);
    notify(onComplete);
}

namespace songStart {

void enter(SongRef song, GameMode mode, RunKind kind) {
    ChosenRun::open(ChosenRun::of(std::move(song), mode, kind), 1);
}

void pausePreview() {
    if (SongPreviewer* previewer = SongPreviewer::instance()) previewer->pause();
}

void leaveFor(SongRef song, std::function<void()> enterRun, std::function<void()> onLoaded) {
    // The callbacks move into the closure because the loader may call it after this function has
    // returned. With no current screen, `onLoaded` is still notified but `enterRun` is dropped.
    SongLoader::instance().loadSong(song, [enterRun = std::move(enterRun), onLoaded = std::move(onLoaded)] {
        pausePreview();
        notify(onLoaded);
        // A screen that was left while the song loaded no longer wants it.
        if (SongListScreen* screen = SongListScreen::current()) screen->leaveForSong(enterRun);
    });
}

void play(SongRef song, GameMode mode, std::function<void()> onLoaded) {
    const auto enterRun = [song, mode] { enter(song, mode); };
    leaveFor(song, enterRun, std::move(onLoaded));
}

void unlock(const SongData& song) {
    SongHelper::setUnlocked(song.id);
    if (SongListScreen* screen = SongListScreen::current()) screen->updateItemUI(song.id);
}

bool buy(const SongData& song, int price) {
    // Comes before the gem check, so a repeated purchase neither charges again nor fails for lack
    // of gems.
    if (SongHelper::isSongUnlocked(song.id)) return true;
    if (!requireGems(price)) {
        HomeScreen::get().showShopGems();
        return false;
    }
    GemHelper::updateToATTL(-price);
    unlock(song);
    playSound("purchase");
    AnalyticHelper::logEventResourceFlowTypeSink("Gem", price, "UnlockSong", song.id);
    return true;
}

void offerForGems(SongRef song, std::function<void()> onBought) {
    const Text question = tr("confirm_buy_song", {{"SONG_TITLE", song->title}, {"NUM_GEM", song->gemToUnlock}});
    // The closure holds its own `SongRef`, to be used when the answer comes. `onBought` is called
    // without a check, so it must not be empty.
    askYesOrNo(question, [song, onBought = std::move(onBought)] {
        if (buy(*song, song->gemToUnlock)) onBought();
    });
}

}  // namespace songStart
