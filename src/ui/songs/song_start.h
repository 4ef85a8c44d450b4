// From a list of songs into a run: paying for the song, loading it and changing the scene.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "gameplay/run/chosen_run.h"
#include "music/song_data.h"
#include "state/game_mode.h"

/// What song rows, the mode panel and the unlock popup ask of the screen that the rows are on.
class SongListScreen {
public:
    /// The one that was made last, if it still exists.
    static SongListScreen* current() { return current_; }

    SongListScreen() { current_ = this; }
    virtual ~SongListScreen();

    /// Fades out for good, and then calls `enterRun`.
    virtual void leaveForSong(std::function<void()> enterRun) = 0;
    /// The song was unlocked.
    virtual void updateItemUI(const std::string& id) = 0;
    /// Around the mode panel.
    virtual void makeWayForPageSelectMode() {}
    virtual void backFromPageSelectMode() {}

protected:
    static Routine callAfterFade(std::function<void()> onComplete);

private:
    static inline SongListScreen* current_ = nullptr;
};

namespace songStart {

/// Chooses the run and changes to the mode's scene. The song must be loaded.
void enter(SongRef song, GameMode mode, RunKind kind = RunKind::SongList);
void pausePreview();
/// Loads the song; then stops the preview, calls `onLoaded`, lets the list's screen leave and calls `enterRun`.
void leaveFor(SongRef song, std::function<void()> enterRun, std::function<void()> onLoaded = {});
/// The same, into a run of that mode.
void play(SongRef song, GameMode mode, std::function<void()> onLoaded = {});

/// Stores the unlock and refreshes the song's row.
void unlock(const SongData& song);
/// Unlocks it for that many gems; a song that is unlocked already costs nothing. With too few gems it tells the player,
/// turns the home screen to the shop's gems and answers false.
bool buy(const SongData& song, int price);
/// Asks whether to buy it at its own price.
void offerForGems(SongRef song, std::function<void()> onBought);

}  // namespace songStart
