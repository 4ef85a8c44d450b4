// The screen after a run. It books the rewards and the record in its first frame, presents them one after another, and
// offers what to play next.
#pragma once

#include <array>
#include <optional>

#include "ui/home/song_start.h"
#include "ui/run/run_popup.h"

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
    /// Copied from the controller, which a restart resets while the screen is still fading.
    struct Run {
        SongRef song;
        GameMode mode = GameMode::Normal;
        int score = 0;
        int stars = 0;
        int gems = 0;
        float distance = 0;
    };

    void chooseOffer();
    void saveRewards();
    void grantRewards();
    void saveRecord();
    void doubleRewards();

    void playSong(SongRef song);
    Routine shareScreenshot();

    // The presentation, in popup_result_sequence.cpp.
    Routine present();
    Routine presentDoubledRewards(Ref<Popup> dialog);
    void countScore();
    void celebrate();
    void countRewards(bool withLabels);
    void showEarned(float share);
    void checkLevelUp();
    void showLevelUp();
    void stopPresenting();
    void skipPresentation();

    Run run_;
    int rewardedXps_ = 0;
    float levelBeforeRewarded_ = 0;  // before the last grant, like the gems
    int gemBeforeRewarded_ = 0;
    float levelCelebrated_ = 0;  // as far as the player has been told of new levels
    SongRef songInNextDifficulty_;
    int gemBonusAmount_ = 0;
    RoutineHandle actionCoroutine_;
    std::optional<bool> gameBaner_;  // whether the layout leaves room for a banner, once that is chosen
    bool isLeaving_ = false;
};

PopupResult& buildPopupResult(Node& parent);
