// The home screen: a header, a footer, and between them one of three groups: the songs, the shop or the settings.
#pragma once

#include <vector>

#include "core/events.h"
#include "core/style.h"
#include "ui/popups/back_press_handler.h"
#include "ui/songs/song_start.h"

class ILvDifficultyCategory;
class ItemSugguestSongV2;
class SongList;

class Songbook : public Listening<BackPressComponent, LoggedInEvent>, public SongListScreen {
public:
    enum class GroupView { Music, Shop, Setting };

    static constexpr int CHALLENGE_LEVEL = 2;
    static constexpr int FREE_GEMS = 10;

    static inline Ref<Songbook> instance;
    /// Set by a challenge run that returns here.
    static inline bool openChallengeImmediately = false;
    static inline float lastPositionListSong = 0;

    /// Does nothing without a home screen.
    static void reloadSongList();
    /// Plays the song if it is open; else offers it, or says what opens it.
    static void checkToPlayTheSong(const SongRef& song, GameMode mode);
    static void playTheSong(const SongRef& song, GameMode mode) { songStart::play(song, mode); }

    /// Both call back after 0.2 s of real time. The screen takes no input while it is faded out.
    void fadeOut(std::function<void()> onComplete = {});
    void fadeIn(std::function<void()> onComplete = {});
    /// What the Start button plays.
    void setCurrentSong(SongRef song, GameMode mode);
    void setCategory(int category);
    void backFromAnotherPage() { onClickButtonGroupMusic(); }

    void leaveForSong(std::function<void()> enterRun) override;
    void updateItemUI(const std::string& id) override;
    void makeWayForPageSelectMode() override { fadeOut(); }
    void backFromPageSelectMode() override { fadeIn(); }

    void onClickButtonAvatar();
    void onClickButtonTreasure();
    void onClickButtonMagicBox();
    void onClickButtonGem();
    void onClickButtonGemFree();
    void onClickButtonMagicBoxFree();
    void onClickButtonRate();
    void onClickButtonSuggestRate();
    void onClickButtonStart() { checkToPlayTheSong(currentSong, currentSongMode); }
    void onClickButtonEnterChallenge();
    void onClickButtonGroupMusic() { switchTo(GroupView::Music); }
    void onClickButtonGroupShop() { switchTo(GroupView::Shop); }
    void onClickButtonGroupSetting() { switchTo(GroupView::Setting); }
    void OnClickChooseFile();

    void onCreate() override;
    void onStart() override;
    void physicsUpdate() override;
    void onDisable() override;
    bool onBackPress() override;
    /// An account brings its own level and unlocks.
    void OnEvent(LoggedInEvent /*event*/) override { fillList(); }

    SongRef currentSong;
    GameMode currentSongMode = GameMode::Normal;
    int currentCategory = 0;
    GroupView currentView = GroupView::Music;
    bool gameBaner = true;  // the layout leaves room for a banner

    Animator* songbookAnim = nullptr;
    Button* buttonMagicBox = nullptr;
    Button* buttonMagicBoxFree = nullptr;
    Button* buttonGemFree = nullptr;

    // The three groups.
    ScrollView* musicList = nullptr;
    Box* shopList = nullptr;
    Box* settingList = nullptr;

    ItemSugguestSongV2* itemSuggest = nullptr;
    Node* itemChallenge = nullptr;
    ILvDifficultyCategory* tabEasy = nullptr;
    ILvDifficultyCategory* tabNormal = nullptr;
    ILvDifficultyCategory* tabHard = nullptr;
    ILvDifficultyCategory* tabFavorite = nullptr;
    SongList* listSongLayout = nullptr;
    Node* itemNoFavorites = nullptr;
    Ref<Node> itemMagicBox;  // gone once it is pressed
    Node* itemRate = nullptr;
    Button* buttonSuggestRate = nullptr;

    Box* groupFooter = nullptr;
    TwoStateObject* buttonMusic = nullptr;
    TwoStateObject* buttonShop = nullptr;
    TwoStateObject* buttonSetting = nullptr;

private:
    void fillList();
    void getSongToPreview(bool playPreview);
    void switchTo(GroupView view);
    void showCurrentGroup();
    void applyBannerLayout();
    bool isFadedOut() const;

    void showChallengeRow();
    Routine returnToChallenge();
    void fadeToChallenge();

    bool isLeaving_ = false;
};

/// The scene "Songbook".
void buildSongbookScene(Node& root);
