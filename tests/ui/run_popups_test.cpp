#include "app/ui_ports.h"
#include "core/events.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/scene/frame.h"
#include "gameplay/run/game_controller.h"
#include "online/challenge/challenge_helper.h"
#include "platform/hosted_services.h"
#include "services/ad_manager.h"
#include "services/admob_adapter.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "support/finger.h"
#include "support/stage.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/run/panel_level_up.h"
#include "ui/run/popup_result.h"

namespace {

// A run that is nothing but its values, and the codes that it was sent.
class StillRun : public Listening<GameController, int> {
public:
    void onCreate() override {}
    // Codes are kept in order of arrival, so tests can check both which were sent and how often.
    void OnEvent(int code) override { codes.push_back(code); }
    void returnPlatformToPool(VirtualPlatform& /*platform*/) override {}
    float getTotalPassedDistance() const override { return distance; }
    int lapReached() const override { return lap; }
    int noteReached() const override { return note; }
    void pauseGame() override { paused.hold(); }
    void letTimeRun() override { paused.release(); }
    void prepareRun() override {}

    void setResult(int score, int stars, int gems) {
        score_ = score;
        starCount_ = stars;
        collectedGems_ = gems;
    }
    /// Another run, which has booked nothing yet.
    void restart(int score, int stars, int gems) {
        // The base class values are cleared first, since the new result would otherwise be wiped
        // again. The distance is a field of this class and stays as it was.
        resetRunValues();
        setResult(score, stars, gems);
    }
    void setRun(const char* song, RunKind kind = RunKind::SongList) {
        run_ = ChosenRun::of(SongData::find(song), GameMode::Normal, kind);
    }
    void setStars(int stars) { starCount_ = stars; }
    void setNotes(int count) { songNotes_.resize(size_t(count)); }
    void setFreeContinues(int count) {
        // An offer can only be paid down, so a count above what forPlayer grants leaves the whole
        // grant in place.
        continueOffer_ = ContinueOffer::forPlayer(3, false);
        while (continueOffer_.freeLeft() > count) continueOffer_.pay(ContinueOffer::Payment::Free);
    }

    float distance = 0;
    int lap = 1;
    int note = 0;
    std::vector<int> codes;
    frame::Stillness paused{"the test's run is paused"};  // as a hop run's pause stops the time
};

// No ad is ever ready here.
class PopupsOfARun : public Stage {
protected:
    // The canvas and the run are members and already exist here; the song list has to be built
    // before setRun can find its song.
    PopupsOfARun() {
        translation::load();
        translation::setLanguage("en");
        SongData::buildListSongWithDefaultSongs();
        game.setRun("far_side_e");
        bindInterfacePorts();
        runFrames();
    }

    /// Those of the names that are on screen.
    static std::string shownOf(std::initializer_list<std::string> names, std::string_view prefix = {}) {
        std::string found;
        // The prefix is used for the search only: with "Button", a visible ButtonNoThank is
        // reported as "NoThank ". The order is that of the arguments, not of the screen.
        for (const std::string& name : names) found += shows(std::string(prefix) + name) ? name + " " : "";
        return found;
    }

    void show(void (RunPopups::*open)(), float seconds = 0.4f) {
        // The earlier popup is destroyed outright instead of closed, so it has no time to leave
        // and cannot be mistaken for the new one.
        if (Popup* earlier = canvas.topPopup()) earlier->node().destroy();
        (RunPopups::get().*open)();
        run(seconds);
    }

    static void pressBack() {
        input::reportKey(Key::Back);
        runFrames();
    }

    CanvasGlobal& canvas = instantiate(buildCanvasGlobal, scenes::persistent());
    StillRun& game = root().addChild("Run").add<StillRun>();
};

TEST_F(PopupsOfARun, TheOfferToContinueFollowsLapStarsCountersAndChallenge) {
    const struct {
        int lap, stars, freeLeft;
        bool isChallenge;
        // Three stars on the first lap add the button to decline. A second lap asks for gems even
        // with free continues left, as does a first lap without them, and a challenge offers only
        // an ad.
        const char* buttons;
    } cases[] = {{1, 2, 1, false, "ContinueFree "},
                 {1, 3, 1, false, "ContinueFree NoThank "},
                 {2, 3, 5, false, "ContinueGem "},
                 {1, 3, 0, false, "ContinueGem "},
                 {1, 3, 5, true, "ContinueAd "}};
    for (const auto& [lap, stars, freeLeft, isChallenge, buttons] : cases) {
        game.lap = lap;
        game.setStars(stars);
        game.setFreeContinues(freeLeft);
        game.setRun("far_side_e", isChallenge ? RunKind::Challenge : RunKind::SongList);
        show(&RunPopups::showPopupContinueGame);
        EXPECT_EQ(shownOf({"ContinueFree", "ContinueAd", "ContinueGem", "NoThank"}, "Button"), buttons);
    }
}

TEST_F(PopupsOfARun, APressAtTheVeryEndOfTheCountdownContinuesOrShowsTheResultButNeverBoth) {
    int continues = 0;
    constexpr int TRIES = 12;
    // Each try taps one frame later than the one before, so that the taps sweep across the end of
    // the countdown.
    for (int late = 0; late < TRIES; ++late) {
        game.setFreeContinues(1);
        game.codes.clear();
        show(&RunPopups::showPopupContinueGame);
        // The position is read while the button is surely there; in the later tries it may be gone
        // by the time of the tap.
        const Vec2 button = reach("ButtonContinueFree").value();
        // The back key must not settle the offer: the checks after the loop need some later taps
        // that still continue the run.
        pressBack();
        run(2.95f);
        runFrames(late);
        Finger().tap(button);
        run(1);
        const auto continued = std::ranges::count(game.codes, GameEvent::CONTINUE_PLAYING);
        // The bool counts as 0 or 1, so a sum of 2 would mean both outcomes and 0 neither.
        EXPECT_EQ(continued + shows("PopupResult"), 1) << late;
        // The free continue is spent only when the run goes on: 1 - 1 leaves 0, while a result
        // leaves 1.
        EXPECT_EQ(game.continueOffer().freeLeft(), 1 - continued);
        continues += int(continued);
    }
    // Both outcomes have to occur among the tries; otherwise the taps missed the end of the
    // countdown and the loop proved nothing about it.
    EXPECT_GT(continues, 0);
    EXPECT_LT(continues, TRIES);
}

TEST_F(PopupsOfARun, AChallengeRunThatIsNotContinuedIsRecordedAndReturnsToTheChallenge) {
    ChallengeHelper::setChallengeData(ChallengeData{.song1 = Song{.sId = "far_side_e"}, .season = 1});
    game.setRun("far_side_e", RunKind::Challenge);
    // An empty scene under this name is enough, as only the change of scene is checked.
    scenes::define("Songbook", [](Node&) {});
    game.setNotes(200);
    game.note = 75;
    game.setResult(640, 0, 0);

    show(&RunPopups::showPopupContinueGame);
    tap("ButtonContinueAd");
    EXPECT_TRUE(shows("No ad is available"));
    // A failed request for an ad does not end the offer; it still runs out and leads back to the
    // challenge.
    ASSERT_TRUE(runUntil([] { return scenes::currentName() == "Songbook"; }, 4));
    EXPECT_TRUE(Songbook::openChallengeImmediately);
    EXPECT_EQ(ChallengeHelper::challengeData()->myRecord.value().score1, 640);
    // Completion is the share of notes reached, cut to a whole percent: 75 of 200 is 37.5 and
    // becomes 37.
    EXPECT_EQ(ChallengeHelper::challengeData()->completion, 37);
    EXPECT_EQ(LevelHelper::getCurrentXp(), 0);
}

TEST_F(PopupsOfARun, NoPopupOutlastsItsRunOrStaysBeneathTheOfferToContinue) {
    show(&RunPopups::showPopupPauseGameImmediately);
    // Called directly, because show would destroy the pause popup first and leave nothing to be
    // replaced.
    RunPopups::get().showPopupContinueGame();
    run(0.1f);
    EXPECT_EQ(shownOf({"PopupPauseGame", "PopupContinueGame"}), "PopupContinueGame ");
    game.node().destroy();
    run(4);
    EXPECT_EQ(canvas.topPopup(), nullptr);
}

// A popup may be opened in the frame in which the scene, and its run, went.
TEST_F(PopupsOfARun, TheOfferToContinueAndTheResultOpenedWithoutARunCloseAtOnce) {
    game.node().destroy();
    for (const auto& [open, name] : {std::pair{&RunPopups::showPopupContinueGame, "PopupContinueGame"},
                                     {&RunPopups::showPopupResult, "PopupResult"}}) {
        show(open);
        run(2);
        EXPECT_FALSE(shows(name)) << name;
        EXPECT_EQ(canvas.topPopup(), nullptr) << name;
    }
}

TEST_F(PopupsOfARun, TheFirstLapPopupOffersToRememberFromTheSecondTimeOn) {
    show(&RunPopups::openPopupCongratFirstLap);
    EXPECT_FALSE(shows("ToggleDontShowAgain"));
    tap("ButtonContinue");
    // The code is sent only once the popup has had time to leave, not at the tap.
    EXPECT_TRUE(game.codes.empty());
    run(0.6f);
    EXPECT_EQ(game.codes, std::vector{GameEvent::RESUME_GAME});
    EXPECT_EQ(getCompleteFirstLapChoice(), CompleteFirstLapChoice::NoRemember);

    for (const auto& [button, stored] : {std::pair{"ButtonContinue", 1}, {"ButtonNoThank", 2}}) {
        // Each round starts with time held, and the time scale of 1 checked after the loop shows
        // that it was released.
        game.pauseGame();
        show(&RunPopups::openPopupCongratFirstLapImmediately);
        tap("ToggleDontShowAgain");
        tap(button);
        // The remembered choice must be stored by the time the tap returns: 1 for going on, 2 for
        // declining.
        EXPECT_EQ(prefs::getInt("remember_choice_congrat_first_lap"), stored);
    }
    // One code came from the first popup and one from the remembered continue; declining sends
    // none and opens the result instead.
    EXPECT_EQ(game.codes.size(), 2u);
    EXPECT_EQ(frame::timeScale(), 1);
    EXPECT_TRUE(PopupResult::instance);
}

TEST_F(PopupsOfARun, TheResultBooksAtOnceAndThenPresentsInOrder) {
    game.setResult(4812, 3, 3);
    game.distance = 250;
    const int xp = 10 + LevelHelper::calculateRewardedXpFromPassedDistance("far_side_e",
                                                                           *GameModeInfo::find(GameMode::Normal), 250);
    // Visible stars come first, then score, XP and gems: "1 2 0 0 0" means two stars with all
    // three numbers still at zero.
    const auto presented = [&] {
        const PopupResult& result = *PopupResult::instance;
        return shownOf({"1", "2", "3"}, "Star") + result.textScoreValue->text() + " " + result.textXp->text() + " " +
               result.textGemReward->text();
    };

    show(&RunPopups::showPopupResult, 0.1f);
    // Everything is already booked after 0.1 seconds, while the labels still show zero, so leaving
    // early cannot cost the player anything.
    EXPECT_EQ(std::tuple(LevelHelper::getCurrentXp(), GemHelper::gems()), std::tuple(xp, 3));
    EXPECT_EQ(GameProgress::getSongStars("far_side_e", GameMode::Normal), 3);
    EXPECT_EQ(presented(), "0 0 0");
    run(0.8f);
    EXPECT_EQ(presented(), "1 2 0 0 0");
    run(1.1f);
    EXPECT_EQ(presented(), "1 2 3 4,812 0 0");
    // The back key must not cut the presentation short; XP and gems still follow the score.
    pressBack();
    run(2);
    EXPECT_EQ(presented(), "1 2 3 4,812 +" + std::to_string(xp) + " +3");
    EXPECT_EQ(shownOf({"TextNewRecord", "TextBestScore", "PanelLevelUp"}), "TextNewRecord ");

    // The run was booked once, whatever shows it again; another run of that score is no record.
    show(&RunPopups::showPopupResult);
    EXPECT_EQ(std::tuple(LevelHelper::getCurrentXp(), GemHelper::gems()), std::tuple(xp, 3));
    EXPECT_EQ(shownOf({"TextNewRecord", "Best: 4,812"}), "TextNewRecord ");
    // The score only equals the best one, which is not a record, yet the new run pays its own 3
    // gems: 3 + 3 = 6.
    game.restart(4812, 3, 3);
    show(&RunPopups::showPopupResult);
    EXPECT_EQ(shownOf({"TextNewRecord", "Best: 4,812"}), "Best: 4,812 ");
    EXPECT_EQ(GemHelper::gems(), 6);
}

// A rewarded ad is ready here once the network has loaded it.
class PopupsOfARunWithAds : public PopupsOfARun {
protected:
    // The base constructor has already run frames without an ad manager, and loading takes time,
    // so a test must still wait until an ad is ready.
    PopupsOfARunWithAds() {
        prefs::setInt("num_sessions", 2);
        hostedServices::checkDependencies();
        AdmobAdapter::StartupInit();
        AdManager::initInstance(scenes::persistent().addChild("Ads").add<AdManager>());
    }

    void watchAdToItsEnd() {
        // The back key comes only after the ad has played long enough to count as watched; the
        // last second lets the reward arrive.
        run(5.05f);
        pressBack();
        run(1);
    }
};

// Whether the screen still shows the grant or has begun to leave, the ad has been watched.
TEST_F(PopupsOfARunWithAds, TheDoubledRewardOfAWatchedAdIsBookedEvenWhenTheResultIsLeaving) {
    game.setResult(0, 0, 3);
    // Set once for both rounds, since restart does not touch the distance.
    game.distance = 250;
    for (const bool isLeaving : {false, true}) {
        SCOPED_TRACE(isLeaving);
        ASSERT_TRUE(runUntil(AdManager::isRewardedAdReady, 5));
        const int xpBefore = LevelHelper::getCurrentXp();
        // Without a new run the second round would book nothing, and the XP to be doubled would be
        // 0.
        game.restart(0, 0, 3);
        show(&RunPopups::showPopupResult, 0.35f);
        const int xp = LevelHelper::getCurrentXp();
        const int gems = GemHelper::gems();
        tap("ButtonDoubleRewards");
        if (isLeaving) PopupResult::instance->Close();
        watchAdToItsEnd();
        // The difference is what this run booked, and the ad adds the same amount once more.
        EXPECT_EQ(LevelHelper::getCurrentXp(), xp + (xp - xpBefore));
        EXPECT_EQ(GemHelper::gems(), gems + 3);
        EXPECT_EQ(shows("Thanks for watching!"), !isLeaving);
        pressBack();
        run(1);
    }
}

TEST_F(PopupsOfARun, TheResultOffersTheHarderSongOrElseAGemBonusOnceAMinute) {
    const auto offerFor = [&](const char* song, int stars) {
        game.setRun(song);
        game.setStars(stars);
        show(&RunPopups::showPopupResult);
        return shownOf({"TextUnlockedNormal", "TextUnlockedHard", "+10", "+15"});
    };
    EXPECT_EQ(offerFor("far_side_e", 1), "");
    // The same result that offered nothing before offers a bonus once a minute has passed.
    run(60);
    EXPECT_EQ(offerFor("far_side_e", 1), "+10 ");
    // Two stars open the next harder version of the song, and that offer takes the place of the
    // gem bonus.
    EXPECT_EQ(offerFor("far_side_e", 2), "TextUnlockedNormal ");
    EXPECT_EQ(offerFor("far_side_n", 2), "TextUnlockedHard ");
    EXPECT_EQ(offerFor("far_side_h", 3), "+15 ");
}

TEST_F(PopupsOfARun, ALevelUpListsTheSongsOfTheNewLevelsThatCostNoGems) {
    const auto listed = [&](float from, int to) {
        // The extra 100 XP places the player inside the level, so cutting the threshold to an
        // integer cannot leave them just below it.
        LevelHelper::setXpToLocal(int(LevelHelper::getXpOfLevel(to)) + 100);
        PanelLevelUp& panel = instantiate(buildPanelLevelUp, *canvas.canvasExpand);
        panel.setLevelBeforeRewarded(from);
        run(2);
        EXPECT_EQ(panel.textNumber->text(), std::to_string(to));
        std::string rows = shownOf({"TextNothingUnlocked"});
        // The rows are read before the back key, because the panel is gone afterwards.
        for (const Node* row : panel.listSongLayout->children()) {
            rows += row->name() + (row->find("GroupAd")->isActive() ? "(ad) " : " ");
        }
        pressBack();
        run(0.4f);
        EXPECT_FALSE(PanelLevelUp::instance);
        return rows;
    };
    EXPECT_EQ(listed(1.9f, 2), "dune_runner_e starlit_canon_e solar_flare_e(ad) ");
    // A jump over several levels lists the songs of each one passed: from 4.8 to 6 these are
    // levels 5 and 6.
    EXPECT_EQ(listed(4.8f, 6), "far_side_h dune_runner_h starlit_canon_h(ad) copper_moon_h ");
    EXPECT_EQ(listed(6.0f, 7), "TextNothingUnlocked ");
}

}  // namespace
