// The screen after a run. It presents what the run booked as it ended, one after another, books the rewards once more
// for a watched ad, and offers what to play next.
#pragma once

#include <array>
#include <optional>

#include "gameplay/run/run_for_popups.h"
#include "ui/run/run_popup.h"
#include "ui/songs/song_start.h"

class SongList;
class UiGemDirector;
class UiUserDirector;

class PopupResult : public RunPopup, public SongListScreen {
public:
    /// The harder song is offered for more stars than this.
    static constexpr int NUM_STARS_OF_COMPLETING = 1;

    static inline Ref<PopupResult> instance;

    void onClickButtonHome();
    void onClickButtonRestart();
    void onClickButtonNextSong();
    void onClickButtonShare();
    void onClickButtonDoubleRewards();
    void onClickButtonGetGemBonus();
    void onClickButtonPlayUnlockedMode() { playSong(songInNextDifficulty_); }

    /// Fades the song list, and calls back 0.2 s later.
    void fadeOut(std::function<void()> onComplete);
    void leaveForSong(std::function<void()> enterRun) override;
    void updateItemUI(const std::string& id) override;

    void onCreate() override;
    void onStart() override;
    void physicsUpdate() override;

    Label* textSongTitle = nullptr;
    Label* textDifficulty = nullptr;
    std::array<Node*, 3> activeStars{};
    Ref<Node> sunShineFx;
    Label* textScoreValue = nullptr;
    Node* textNewRecord = nullptr;
    Label* textBestScore = nullptr;

    Label* textXp = nullptr;
    Label* textGemReward = nullptr;
    Button* buttonX2Reward = nullptr;
    UiUserDirector* uiUserDirector = nullptr;
    UiGemDirector* uiGemDirector = nullptr;

    Node* groupModeUnlocked = nullptr;
    Node* textUnlockedNormal = nullptr;
    Node* textUnlockedHard = nullptr;
    Node* groupGemBonus = nullptr;
    Label* textGemBonusAmount = nullptr;

    SongList* listSongs = nullptr;
    Animator* songbookAnim = nullptr;
    Box* footerButtons = nullptr;

protected:
    void onPreClosed() override;

private:
    void chooseOffer();
    void showRecord();

    void playSong(SongRef song);
    Routine shareScreenshot();

    // The presentation of the rewards, in popup_result_sequence.cpp. Its steps come in this order; doubled rewards take
    // it back to the count, and leaving ends it wherever it is.
    enum class Step {
        Stars,    // 0.5 s, a star each 0.25 s, 0.2 s
        Score,    // counted up in 0.4 s
        Rewards,  // 0.2 s, then XP, level bar and gems counted up together at a level a second
        Counted,  // a new whole level shows its overlay 0.5 s later
        Doubled,  // the rewards once more: all is shown at once, and the count waits for the thank-you dialog
        Leaving,
    };

    void goTo(Step step);
    bool isLeaving() const { return step_ == Step::Leaving; }
    /// Readies the presentation of the run's booking, or of a grant once more after the player watched an ad.
    void presentGrant();
    void showEverything();
    Routine showStars();
    void countScore();
    void celebrate();
    void countRewards();
    void showEarned(float share);
    void showCounted();
    void showLevelUp();
    Routine countDoubledRewards();

    RunSummary summary_;  // a copy: a restart resets the run while the screen is still fading
    BookedRun booked_;
    SongRef songInNextDifficulty_;
    int gemBonusAmount_ = 0;
    std::optional<bool> gameBaner_;  // whether the layout leaves room for a banner, once that is chosen

    // The state of the presentation. The gem label waits for the count from a grant until its step Counted.
    Step step_ = Step::Stars;
    int grants_ = 0;                 // 2 once doubled; the "+" labels count the first only
    float levelBeforeRewarded_ = 0;  // before the last grant; the bar counts on from there
    int gemBeforeRewarded_ = 0;      // likewise, the balance
    float levelCelebrated_ = 0;      // as far as the player has been told of new levels
    RoutineHandle actionCoroutine_;
};

PopupResult& buildPopupResult(Node& parent);
