/*
 * Tests the rules that order, lock and suggest songs and modes, then the songbook scene that
 * presents them. The rule tests work on songs made by hand and on stored records. The scene tests
 * fill or keep the song list, load the scene through open, and follow rows, previews and the
 * suggestion as they are scrolled and tapped. Song data must be in place before open, because the
 * scene builds its rows from it.
 */
#include "ui/home/song_list.h"

#include <fmt/format.h>

#include "app/ui_ports.h"
#include "gameplay/run/game_controller.h"
#include "state/game_progress.h"
#include "state/level_helper.h"
#include "support/finger.h"
#include "support/stage.h"
#include "ui/home/ilv_songbook.h"
#include "ui/home/item_sugguest_song.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/profile/profile_popups.h"
#include "ui/settings/popup_setting.h"
#include "ui/songs/song_rules.h"

namespace {

using enum GameMode;

SongRef makeSong(std::string id, int index = 0, int level = 0) {
    const auto song = std::make_shared<SongData>();
    song->id = std::move(id);
    song->songIndex = index;
    song->levelToUnlock = level;
    return song;
}

// Zero stars still store a record, which marks a mode as played but not as won.
void earn(const SongRef& song, std::initializer_list<GameMode> modes, int stars) {
    for (const GameMode mode : modes) GameProgress::setSongRecordToLocal(song->id, mode, 100, stars);
}

using SongRules = Stage;

TEST_F(SongRules, TheNextModeIsTheFirstOfTheSongsOrderWithoutAStar) {
    EXPECT_EQ(songRules::modeOrder(FirstPlayingMode::mix, 6),
              (std::array{Hop, Normal, ZigZag, PlanetRush, InvisibleSpace, LeftOrRight, Heroic}));
    // With mix the song index picks the order: 4 gives that of normal, 5 that of zigzag, and 6
    // starts with Hop.
    EXPECT_EQ(songRules::modeOrder(FirstPlayingMode::mix, 4), songRules::modeOrder(FirstPlayingMode::normal, 3));
    EXPECT_EQ(songRules::modeOrder(FirstPlayingMode::mix, 5), songRules::modeOrder(FirstPlayingMode::zigzag, 0));

    const SongRef song = makeSong("a");
    earn(song, {Normal, ZigZag, Heroic}, 3);
    EXPECT_EQ(songRules::modeProgress(*song).next, Hop);
    EXPECT_FALSE(songRules::modeProgress(*song).hasStarInAll);

    earn(song, {Hop, PlanetRush, InvisibleSpace, LeftOrRight}, 2);
    const auto progress = songRules::modeProgress(*song);
    // Completed counts modes with three stars, here Normal, ZigZag and Heroic; the four with two
    // stars count only towards a star in all. With none left starless, next returns to the first
    // mode.
    EXPECT_EQ(std::tuple(progress.next, progress.completed, progress.hasStarInAll), std::tuple(Normal, 3, true));
}

TEST_F(SongRules, TwoModesOfEachSongAreLockedUntilPlayedOrUnlocked) {
    const auto locked = [](const SongRef& song) {
        std::string names;
        for (const GameMode mode : ALL_GAME_MODES)
            names += songRules::isModeOpen(*song, mode) ? "" : gameModeName(mode);
        return names;
    };
    // The song index decides which two modes are locked. The names are joined without a separator,
    // in the order of ALL_GAME_MODES.
    EXPECT_EQ(locked(makeSong("a", 6)), "InvisibleSpaceZigZag");
    EXPECT_EQ(locked(makeSong("a", 8)), "HeroicPlanetRush");
    const SongRef song = makeSong("a", 7);
    EXPECT_EQ(locked(song), "LeftOrRightHop");
    // Playing a mode opens it even without a star, while LeftOrRight is opened by an explicit
    // unlock.
    earn(song, {Hop}, 0);
    GameModeHelper::setUnlockMode(LeftOrRight, "a");
    EXPECT_EQ(locked(song), "");
}

TEST_F(SongRules, TheSuggestionGoesFromUnplayedSongsToStarlessModesAndStopsAtTheLevel) {
    // The list order matters: "high" needs level 2 and ends the search, so "beyond" is not reached
    // although it needs no level itself.
    const std::vector songs{makeSong("a"), makeSong("b"), makeSong("high", 0, 2), makeSong("beyond")};
    const auto suggestion = [&] {
        const auto choice = songRules::suggest(songs);
        return choice->song->id + " " + gameModeName(choice->mode);
    };
    earn(songs[0], {Normal}, 1);
    EXPECT_EQ(suggestion(), "b Normal");
    earn(songs[1], {Normal}, 1);
    EXPECT_EQ(suggestion(), "a ZigZag");
    // Hop stays without a star in both songs, yet the suggestions that follow do not name it.
    earn(songs[0], {ZigZag, PlanetRush, InvisibleSpace, LeftOrRight, Heroic}, 1);
    earn(songs[1], {ZigZag}, 1);
    EXPECT_EQ(suggestion(), "b PlanetRush");
    earn(songs[1], {PlanetRush, InvisibleSpace, LeftOrRight, Heroic}, 1);
    EXPECT_EQ(suggestion(), "b ZigZag");
    // From the third song on, the first one is above the player's level, so there is no suggestion
    // at all.
    EXPECT_FALSE(songRules::suggest(std::span(songs).subspan(2)));

    LevelHelper::setXpToLocal(int64_t(LevelHelper::getXpOfLevel(2)));
    // At level 2 the song is within reach, and an unplayed song goes before any further mode of
    // the played ones.
    EXPECT_EQ(suggestion(), "high Normal");
}

class HomeScene : public Stage {
protected:
    HomeScene() {
        translation::load();
        instantiate(buildCanvasGlobal, scenes::persistent());
        bindInterfacePorts();
        // The scene is only defined here; loading it is left to open, so that a test can change
        // the songs first.
        scenes::define("Songbook", buildSongbookScene);
    }

    static void open() {
        scenes::load("Songbook");
        run(0.5f);
    }

    // The row must exist under that id: in a long list only those near the visible part do, and a
    // missing one would be dereferenced as null.
    static ILvSongbook& row(const char* id) { return *root().find(id)->get<ILvSongbook>(); }

    static bool hears(const char* id) {
        return runUntil([&] { return SongPreviewer::instance()->checkSongPreviewing(id); }, 120);
    }
};

TEST_F(HomeScene, ALongListShowsTheRightSongsWhereverItIsScrolledAndOpensThereAgain) {
    std::string entries;
    for (int i = 0; i < 300; ++i) {
        // Doubled braces stand for single ones, so the first entry becomes
        // {"sId":"s0","fAudio":"a","level":2}; a comma precedes each later one.
        entries += fmt::format(R"({}{{"sId":"s{}","fAudio":"a","level":{}}})", i ? "," : "", i, i + 2);
    }
    SongData::buildListSongWithCloudSongsV3(R"({"result":{"songs":[)" + entries + "]}}");
    open();

    const float pitch = SONG_ROW_HEIGHT + style::GAP;
    // The place of the first row before scrolling is the measure: scrolling by n pitches must
    // bring song n to the same height.
    const float top = row("s0").itemBackground->box().canvasRect().max.y;
    // Short and long jumps in both directions make rows be reused in different ways, up to close
    // to the end and back to the start.
    for (const int song : {3, 9, 10, 200, 197, 190, 292, 0, 120}) {
        Songbook::instance->musicList->setOffset(float(song) * pitch);
        runFrames();
        const std::string id = fmt::format("s{}", song);
        ASSERT_TRUE(shows(id)) << id;
        EXPECT_NEAR(row(id.c_str()).itemBackground->box().canvasRect().max.y, top, 0.1f) << id;
        EXPECT_EQ(row(id.c_str()).songIndex, song);
    }
    // Far fewer rows than the 300 songs may exist, which shows that rows are reused instead of
    // built for each song.
    EXPECT_LT(Songbook::instance->listSongLayout->node().children().size(), 30u);

    open();
    // The last offset of the loop was that of song 120, and it has to survive loading the scene
    // again.
    EXPECT_TRUE(shows("s120"));
}

TEST_F(HomeScene, RowsFollowThePreviewOfTheirSongThroughTabsSeeksAndPauses) {
    open();
    ASSERT_TRUE(hears("paper_comet_e"));
    // The row learns of the preview by following it, so it gets frames to catch up.
    runFrames(2);
    EXPECT_TRUE(row("paper_comet_e").isPreviewing);

    tap("glass_tide_e/ButtonPreview");
    ASSERT_TRUE(hears("glass_tide_e"));
    EXPECT_FALSE(row("paper_comet_e").isPreviewing);
    EXPECT_EQ(Songbook::instance->currentSong->id, "glass_tide_e");
    EXPECT_TRUE(runUntil([] { return row("glass_tide_e").zoomOnBeat->scale().x > 1.05f; }));

    tap("TabNormal");
    // The version of the same song in another tab is a different song and must not look as if it
    // were playing.
    EXPECT_FALSE(row("glass_tide_n").isPreviewing);
    tap("TabEasy");
    run(0.6f);
    // Kept as a reference, so the checks after the drag read the current time and not a copy from
    // before it.
    const PreviewData& preview = *SongPreviewer::instance()->getPreviewData();
    const Rect bar = row("glass_tide_e").previewProgress->box().screenRect();
    Finger().drag({100, bar.centre().y}, {540, bar.centre().y}, 0.3);
    EXPECT_NEAR(preview.time / preview.duration, 0.75f, 0.01f);
    EXPECT_NEAR(row("glass_tide_e").previewProgress->fill, 0.75f * PreviewProgress::progressBarSize, 5);

    tap("ItemSuggest/ButtonPlayPause");
    EXPECT_FALSE(row("glass_tide_e").isPreviewing);
    tap("glass_tide_e/ButtonPreview");
    // Playing again goes on from where the pause left it; a restart would put the time back below
    // three quarters.
    EXPECT_GT(SongPreviewer::instance()->getPreviewData()->time, 0.75f * preview.duration);
}

TEST_F(HomeScene, TheSuggestionPlaysTheSongThatItShowsAndNotTheFirstItPreviewed) {
    open();
    ASSERT_TRUE(hears("paper_comet_e"));
    tap("glass_tide_e/ButtonPreview");
    ASSERT_TRUE(hears("glass_tide_e"));
    run(1);
    tap("ItemSuggest/ButtonPlayPause");
    EXPECT_FALSE(SongPreviewer::instance()->checkPreviewing());

    tap("ItemSuggest/ButtonPlayPause");
    EXPECT_TRUE(hears("glass_tide_e"));
    // The song had played for a second before the pause, so a time above 1 shows that it was
    // resumed and not started anew.
    EXPECT_GT(SongPreviewer::instance()->getPreviewData()->time, 1);
}

TEST_F(HomeScene, SigningInShowsWhatTheAccountsLevelOpens) {
    open();
    ASSERT_FALSE(shows("ButtonEnterChallenge"));
    profile::showPopupLogin();
    runFrames(2);

    // The XP has to be there before the event, since the event is what makes the open scene read
    // the level again.
    LevelHelper::updateXp(20000);
    EventManager::TriggerEvent(LoggedInEvent{});
    run(0.6f);
    EXPECT_TRUE(shows("ButtonEnterChallenge"));
    Label* level = Songbook::instance->node().find("TextLevel")->get<Label>();
    // The level has a fraction for the progress within it; the label shows only the whole part.
    EXPECT_EQ(level->text(), std::to_string(int(LevelHelper::level())));
}

TEST_F(HomeScene, WithoutSongsThereIsNoTutorialToView) {
    SongData::cacheCloudSongsV3(R"({"result":{"songs":[]}})");
    open();
    // An empty list is the condition under test, so the test stops here if default songs were put
    // in its place.
    ASSERT_TRUE(SongData::listSong().empty());
    tap("ButtonGroupSetting");
    run(0.5f);
    tap("ButtonViewTutorial");
    run(2);
    // With no song to play, the tap must leave the player where they are.
    EXPECT_EQ(scenes::currentName(), "Songbook");
}

TEST_F(HomeScene, TheSettingsPopupCanGoWithoutItsFurtherSettings) {
    open();
    PopupSetting& popup = CanvasGlobal::instance->open(buildPopupSetting);
    run(0.5f);
    ASSERT_TRUE(shows("ButtonOtherSettings"));
    popup.hideOtherSettings();
    runFrames(2);
    EXPECT_FALSE(shows("ButtonOtherSettings"));
}

TEST_F(HomeScene, TheSuggestionWithARecordTurnsFlashesAndPlays) {
    open();
    // A canvas of its own, above the scene, keeps this item apart from the suggestion that the
    // songbook already shows.
    ItemSugguestSong& item = instantiate(buildItemSugguestSong, style::canvas(root(), "Above", 1).node());
    item.previewTheSong(SongData::find("night_ferry_e"), ZigZag, true, false);
    ASSERT_TRUE(hears("night_ferry_e"));
    run(1);
    // The disk turns while the song plays, by about 30 degrees in the second just run.
    EXPECT_NEAR(item.disk->localAngles().z, 30, 1);
    EXPECT_TRUE(runUntil([&] { return item.imageOnBeat->alpha() > 0.5f; }));

    tap("ButtonDisk");
    run(0.3f);
    EXPECT_FALSE(item.isPreviewing);
    // The tap prepares the next run with exactly the song and mode shown, and the preview falls
    // silent.
    EXPECT_EQ(ChosenRun::next().song, item.songData);
    EXPECT_EQ(ChosenRun::next().mode(), ZigZag);
}

}  // namespace
