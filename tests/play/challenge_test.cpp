// The challenge as a player meets it: by taps and the bot, against the real backend.
#include <gtest/gtest.h>

#include "support/backend.h"
#include "support/driven_game.h"

namespace {

using Json = nlohmann::json;

constexpr const char* SETTLE = "wait 0.6; until requesting false 120; wait 0.6; until requesting false 120";
constexpr const char* START = "wait 2; until requesting false 120; until scene Songbook 10; wait 1";

class Challenge : public testing::Test {
public:
    Challenge() { connect(phone); }

    void connect(DrivenGame& game) {
        game.config = backend.config();
        game.config["signIn"]["profile"] = phone.folder / "profile.json";
        game.config["ads"]["fill"] = false;
        game.setPref("num_sessions", 1);
    }

    static void enter(DrivenGame& game) {
        game.play("tap ButtonEnterChallenge; until popup ChallengeScene 120; {}", SETTLE);
    }

    void enterSignedIn() {
        phone.play("{}; change xp 600; change gems 25", START);
        signInOnTheChallenge();
    }

    // The challenge opens at level 2, which a new player reaches in a few runs.
    void reachLevelTwo() {
        phone.play("{}; tap TabEasy", START);
        EXPECT_TRUE(phone.shows("ButtonEnteDisabled"));
        for (int run = 0; run < 5 && phone.state()["xp"] < 500; ++run) {
            phone.play("bot on; tap paper_comet_e/ButtonPlay; until popup PopupResult 200; wait 8");
            phone.attempt("tap PanelLevelUp/ButtonClose");
            phone.play("wait 1; tap ButtonHome; until scene Songbook 5; wait 1");
        }
        EXPECT_TRUE(phone.shows("ButtonEnterChallenge"));
    }

    void signInOnTheChallenge() {
        phone.play("tap TabNormal");
        enter(phone);
        phone.play("tap ItemSong1/ButtonPlay; wait 0.4; tap ButtonRight; until popup PopupLogin 2; wait 0.6");
        phone.play("tap ButtonLoginGG; wait 0.4; tap ButtonConsent; {}; until popup ChallengeScene 2", SETTLE);
    }

    void startRun(const std::string& button) { phone.play("bot on; tap {}; until gameState Playing 120", button); }
    void awaitChallenge() { phone.play("until scene Songbook 200; until popup ChallengeScene 5; {}", SETTLE); }

    static std::string textOf(DrivenGame& game, const std::string& name) {
        const Json tree = game.play("tree");
        for (const Json& node : tree["nodes"]) {
            if (node["name"] == name) return node["text"];
        }
        return "(not shown)";
    }

    Json onBackend() { return backend.order("player", {{"id", phone.pref("user_id")}}); }

    Backend backend;
    DrivenGame phone;
};

}  // namespace

TEST_F(Challenge, LeadsFromLevelTwoToAPrizeThatIsClaimedOnce) {
    backend.order("seed", {{"count", 5}, {"best", 900'000}});
    backend.order("seed", {{"count", 20}, {"best", 30}, {"step", 1}});
    reachLevelTwo();
    phone.play("change gems {}", 25 - int(phone.state()["gems"]));
    signInOnTheChallenge();
    EXPECT_EQ(textOf(phone, "TextRankedValue"), "--");

    phone.play("tap ItemSong3/ButtonUnlock; wait 0.4; tap PopupUnlockChallengeSong/ButtonUnlock; {}", SETTLE);
    EXPECT_EQ(phone.state()["gems"], 15);
    EXPECT_EQ(textOf(phone, "TextRankedValue"), "26");
    EXPECT_TRUE(phone.shows("GroupLocked"));

    startRun("ItemSong1/ButtonPlay");
    awaitChallenge();
    EXPECT_EQ(textOf(phone, "TextCompletionPercent"), "100%");
    EXPECT_EQ(textOf(phone, "TextRankedValue"), "6");
    EXPECT_FALSE(phone.shows("GroupLocked"));
    EXPECT_EQ(phone.state()["gems"], 15);

    backend.order("end-season");
    DrivenGame tablet;
    connect(tablet);
    tablet.play("{}; signin google; wait 0.4; tap ButtonConsent; {}; wait 3; tap TabNormal", START, SETTLE);
    tablet.play("tap ButtonEnterChallenge; until popup PopupClaimChallengePrize 120; wait 0.5");

    phone.quit();
    phone.date = "2027-03-09T12:00:00";
    phone.play("{}; tap ButtonEnterChallenge; until popup PopupClaimChallengePrize 120; wait 0.5", START);
    EXPECT_TRUE(phone.shows("You ranked #6"));
    phone.play("tap ButtonShare; wait 4");
    EXPECT_TRUE(std::filesystem::exists(phone.dataFolder() / "share_screenshot.png"));

    const int boxes = onBackend()["mb"];
    backend.setFault("error");
    phone.play("tap ButtonClaim; {}; tap ButtonLeft; wait 1; key back; wait 1.5", SETTLE);
    EXPECT_EQ(phone.state()["gems"], 15);
    backend.setFault("none");
    phone.play("tap ButtonEnterChallenge; until popup PopupClaimChallengePrize 120; wait 0.5");
    phone.play("tap ButtonClaim; {}; tap ButtonLeft; wait 2", SETTLE);
    EXPECT_EQ(phone.state()["popup"], "ChallengeScene");
    EXPECT_EQ(textOf(phone, "TextSeason"), "Season 2");

    const int tabletGems = tablet.state()["gems"];
    tablet.play("tap ButtonClaim; {}", SETTLE);
    EXPECT_TRUE(tablet.shows("already claimed"));
    EXPECT_EQ(textOf(tablet, "TextSeason"), "Season 2");
    EXPECT_EQ(tablet.state()["gems"], tabletGems);
    EXPECT_EQ(onBackend()["gems"], 15 + 30);
    EXPECT_EQ(onBackend()["mb"], boxes + 3);

    phone.play("tap ChallengeScene/ButtonLeaderboard; {}; tap TabSeason1; {}", SETTLE, SETTLE);
    EXPECT_TRUE(phone.shows(phone.pref("user_display_name")));
}

TEST_F(Challenge, AScoreOutlastsAnOutageAndAnOrdinaryRunHasItsStarsAgain) {
    enterSignedIn();
    backend.setFault("refuse");
    startRun("ItemSong1/ButtonPlay");
    phone.play("until note 40 120");
    EXPECT_EQ(phone.state()["stars"], 0);
    awaitChallenge();
    const std::string total = textOf(phone, "TextTotalScoreValue");

    phone.play("key back; wait 1.5; tap TabEasy");
    startRun("paper_comet_e/ButtonPlay");
    EXPECT_EQ(phone.state()["mode"], "Normal");
    phone.play("until stars 2 120");

    phone.quit();
    backend.setFault("none");
    phone.play("{}; {}", START, SETTLE);
    DrivenGame onlooker;
    connect(onlooker);
    onlooker.play("{}; change xp 600; tap TabNormal", START);
    enter(onlooker);
    onlooker.play("tap ChallengeScene/ButtonLeaderboard; {}", SETTLE);
    EXPECT_TRUE(onlooker.shows(phone.pref("user_display_name")));
    EXPECT_TRUE(onlooker.shows(total));
}

TEST_F(Challenge, AWholeSongIsPlayedAgainForAnAdWatchedToItsEnd) {
    phone.config["ads"]["fill"] = true;
    enterSignedIn();
    startRun("ItemSong1/ButtonPlay");
    const std::string mode = phone.state()["mode"];
    phone.play("until ad AdInterstitial 200; wait 1; tap ButtonCloseAd");
    awaitChallenge();
    ASSERT_EQ(textOf(phone, "TextCompletionPercent"), "100%");
    // A whole song is offered again for gems or for an ad, whichever each visit draws.
    for (int visit = 0; visit < 12 && !phone.shows("ButtonRetryAd"); ++visit) {
        phone.play("key back; wait 1.5");
        enter(phone);
    }
    ASSERT_TRUE(phone.shows("ButtonRetryAd"));
    EXPECT_FALSE(phone.shows("ButtonRetryGems"));
    const int gems = phone.state()["gems"];

    phone.play("tap ItemSong1/ButtonRetryAd; until ad AdRewarded 1; wait 3; tap ButtonCloseAd; wait 2");
    EXPECT_EQ(phone.state()["popup"], "ChallengeScene");
    EXPECT_FALSE(phone.state().contains("gameState"));

    phone.play("tap ItemSong1/ButtonRetryAd; until ad AdRewarded 1; until ad null 7; until gameState PrePlay 60");
    const Json run = phone.state();
    EXPECT_EQ(run["song"], "paper_comet_e");
    EXPECT_EQ(run["mode"], mode);
    EXPECT_EQ(run["gems"], gems);
    phone.play("bot on; until note 20 60; bot off; until popup PopupContinueGame 60; wait 0.5");
    EXPECT_TRUE(phone.shows("ButtonContinueAd"));
    EXPECT_FALSE(phone.shows("ButtonContinueGem"));
}

// The season is kept for a day and then asked for again, which brings a season that began meanwhile.
TEST_F(Challenge, ASeasonKeptForMoreThanADayIsAskedForAgain) {
    phone.play("{}; change xp 600; tap TabNormal", START);
    enter(phone);
    EXPECT_EQ(textOf(phone, "TextSeason"), "Season 1");
    EXPECT_EQ(textOf(phone, "TextSongMode"), "NORMAL");
    backend.order("end-season");
    for (const auto& [date, season] :
         {std::pair("2027-03-02T11:00:00", "Season 1"), std::pair("2027-03-02T13:00:00", "Season 2")}) {
        phone.quit();
        phone.date = date;
        phone.play("{}; tap TabNormal", START);
        enter(phone);
        EXPECT_EQ(textOf(phone, "TextSeason"), season) << date;
    }
    EXPECT_EQ(textOf(phone, "TextSongMode"), "LEFT OR RIGHT");
    EXPECT_EQ(phone.pref("current_challenge_season"), 2);
}

// Song 1 takes each mode's digit in turn. A fall has one offer, for an ad, and then leads back with the part played.
class ChallengeMode : public Challenge, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(ChallengeMode, IsPlayedAndScored) {
    backend.order("end-season",
                  {{"sm", GetParam().first}, {"songIds", {"paper_comet_e", "glass_tide_e", "far_side_e"}}});
    enterSignedIn();
    startRun("ItemSong1/ButtonPlay");
    EXPECT_EQ(phone.state()["mode"], GetParam().second);

    phone.play("until note 20 60; bot off; until popup PopupContinueGame 60; wait 0.5");
    EXPECT_TRUE(phone.shows("ButtonContinueAd"));
    EXPECT_FALSE(phone.shows("ButtonContinueFree") || phone.shows("ButtonContinueGem"));
    const int score = phone.state()["score"];
    awaitChallenge();
    EXPECT_EQ(textOf(phone, "TextTotalScoreValue"), std::to_string(score));
    EXPECT_NE(textOf(phone, "TextCompletionPercent"), "0%");
    EXPECT_TRUE(phone.shows("GroupLocked"));
}

INSTANTIATE_TEST_SUITE_P(Each, ChallengeMode,
                         testing::Values(std::pair(1, "LeftOrRight"), std::pair(2, "InvisibleSpace"),
                                         std::pair(3, "Heroic"), std::pair(4, "AlienFight"), std::pair(5, "PlanetRush"),
                                         std::pair(7, "ZigZag"), std::pair(8, "Hop")),
                         [](const auto& mode) { return mode.param.second; });

TEST_F(Challenge, TwoPlayersMeetOnASongsLeaderboard) {
    DrivenGame tablet;
    connect(tablet);
    tablet.config["signIn"].erase("profile");
    tablet.seed = 2;
    for (auto [game, button, score] : {std::tuple(&phone, "FB", 120), std::tuple(&tablet, "GG", 340)}) {
        game->play("{}; change record paper_comet_e 0 {} 2; tap ButtonAvatar; wait 0.5", START, score);
        game->play("tap ButtonLogin{}; wait 0.4; tap ButtonConsent; {}; wait 3; {}", button, SETTLE, SETTLE);
    }

    phone.play("key back; wait 1; tap paper_comet_e/ButtonExpand; wait 1; tap Normal/ButtonLeaderboard");
    phone.play("{}; {}", SETTLE, SETTLE);
    for (DrivenGame* game : {&phone, &tablet}) {
        EXPECT_TRUE(phone.shows(game->pref("user_display_name")));
        const std::string avatar = game->pref("user_providerUid").get<std::string>() + "_avatars.jpg";
        EXPECT_TRUE(std::filesystem::exists(phone.dataFolder() / "avatars" / avatar));
    }
    EXPECT_TRUE(std::filesystem::exists(phone.dataFolder() / "flags/de.png"));
}

// Scores whose upload failed until their season ended count there if their run ended within it, and otherwise the
// player is told; in neither case do they wait, or vanish, in silence.
class LateScores : public Challenge, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(LateScores, CountInTheirSeasonIfTheirRunEndedWithinItOrAreSaidToBeLate) {
    const auto [nextLaunch, counts] = GetParam();
    enterSignedIn();
    backend.setFault("refuse");
    startRun("ItemSong1/ButtonPlay");
    awaitChallenge();
    const std::string total = textOf(phone, "TextTotalScoreValue");
    ASSERT_TRUE(phone.pref("ATTL_challenge_record").is_string());

    phone.quit();
    backend.setFault("none");
    backend.order("end-season");
    phone.date = nextLaunch;
    phone.play("{}; {}", START, SETTLE);
    EXPECT_TRUE(phone.pref("ATTL_challenge_record").is_null());
    EXPECT_EQ(phone.shows("did not count"), !counts);
    if (!counts) phone.play("tap ButtonLeft; wait 0.5");

    // A prize waits only for scores that counted.
    phone.play("tap TabNormal; tap ButtonEnterChallenge; until popup ChallengeScene 120; {}; wait 1.5", SETTLE);
    EXPECT_EQ(phone.state()["popup"] == "PopupClaimChallengePrize", counts);
    if (counts) {
        EXPECT_TRUE(phone.shows("You ranked #1 with a score of " + total));
    }
}

// The run ended eight days before the next launch, when the season was due to end, or, by a clock that did not move on,
// just before the upload.
INSTANTIATE_TEST_SUITE_P(Each, LateScores,
                         testing::Values(std::pair("2027-03-09T12:00:00", true),
                                         std::pair("2027-03-01T12:00:00", false)),
                         [](const auto& late) { return late.param.second ? "Count" : "AreRefused"; });

// A run played after the season ended, by the backend's clock, is refused; the scores that waited from before the end,
// joined into its upload, still count on their own.
TEST_F(Challenge, ScoresThatCameInTimeCountThoughALaterRunJoinedThemTooLate) {
    enterSignedIn();
    backend.setFault("refuse");
    startRun("ItemSong1/ButtonPlay");
    awaitChallenge();
    const std::string inTime = textOf(phone, "TextTotalScoreValue");
    ASSERT_TRUE(phone.pref("ATTL_challenge_record").is_string());

    backend.setFault("none");
    backend.order("end-season");
    startRun("ItemSong2/ButtonPlay");
    awaitChallenge();
    // The refusal came while the run played: it waits for the challenge screen, and opens above it.
    EXPECT_EQ(phone.state()["popup"], "CommonDialog");
    EXPECT_TRUE(phone.shows("did not count"));
    phone.play("tap ButtonLeft; wait 0.5; {}", SETTLE);
    EXPECT_EQ(phone.state()["popup"], "ChallengeScene");
    EXPECT_TRUE(phone.pref("ATTL_challenge_record").is_null());
    EXPECT_TRUE(phone.pref("ATTL_challenge_records_set_aside").is_null());

    // A week on, when the device too knows that the season is over.
    phone.quit();
    phone.date = "2027-03-09T12:00:00";
    phone.play("{}; {}", START, SETTLE);
    phone.play("tap TabNormal; tap ButtonEnterChallenge; until popup ChallengeScene 120; {}; wait 1.5", SETTLE);
    EXPECT_EQ(phone.state()["popup"], "PopupClaimChallengePrize");
    EXPECT_TRUE(phone.shows("You ranked #1 with a score of " + inTime));
}

// Saves that keep failing while a challenge run plays are told once the player is back on the challenge screen.
TEST_F(Challenge, SavesThatFailDuringARunAreToldOnTheChallengeScreen) {
    enterSignedIn();
    startRun("ItemSong1/ButtonPlay");
    phone.breakSaves();
    phone.play("change gems 30; wait 4");
    // The update of the gems waits for a save that works, and the calls behind it with it: nothing settles meanwhile.
    phone.play("until scene Songbook 200; until popup ChallengeScene 5; wait 1");
    EXPECT_EQ(phone.state()["popup"], "CommonDialog");
    EXPECT_TRUE(phone.shows("Your progress is not being saved"));
    phone.play("tap ButtonLeft; wait 0.6");
    EXPECT_EQ(phone.state()["popup"], "ChallengeScene");
}
