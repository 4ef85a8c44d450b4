// The leaderboards and the challenge screen when answers are late, missing or odd.
#include <fmt/format.h>

#include "app/ui_ports.h"
#include "gameplay/run/game_controller.h"
#include "music/song_loader.h"
#include "online/challenge/challenge_helper.h"
#include "online/leaderboard_helper.h"
#include "online/parse_cloud.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "support/finger.h"
#include "support/http_peer.h"
#include "support/stage.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/challenge/ilv_challenge_song.h"
#include "ui/challenge/popup_challenge_leaderboard.h"
#include "ui/challenge/popup_claim_challenge_prize.h"
#include "ui/home/songbook.h"
#include "ui/leaderboard/popup_leaderboard.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/common_dialog.h"

namespace {

// Popups on the global canvas, a signed-in player with the id "me", and an HTTP peer that plays
// the backend once connect() has been called.
class OnlineScreens : public Stage {
protected:
    OnlineScreens() {
        translation::load();
        instantiate(buildCanvasGlobal, scenes::persistent());
        bindInterfacePorts();
        ClientUser::main().id = "me";
        ClientUser::main().providerUid = "1";
        song.id = "song";
    }

    static CanvasGlobal& canvas() { return *CanvasGlobal::instance; }

    /// NAME1, NAME2 and so on, of whom the fifth is the player.
    static std::vector<SongRecord> rows(const std::string& name, int count) {
        // Scores fall by one from 999, so the rows are already in order of rank. The fifth row's
        // objectId is NAME itself, so it is the player's only when NAME is "me": rows("zig", 6)
        // has no row of the player's.
        std::vector<SongRecord> rows;
        for (int place = 1; place <= count; ++place) {
            const ParseUser user{.objectId = place == 5 ? name : "other", .dName = name + std::to_string(place)};
            rows.push_back({user, "song", 1000 - place, 1});
        }
        return rows;
    }

    // The list goes under "result", the form in which the peer's answer is read as a board.
    static std::string board(const std::string& name, int count) {
        return json::Value(json::Object{{"result", json::toValue(rows(name, count))}}).dump();
    }

    // The lines below the first three places, which the popup draws apart in itemTopLeaderboard:
    // six rows give three lines, for places 4 to 6. With shownOnly false, lines whose node is
    // inactive count too.
    static std::vector<ILvLeaderboard*> lines(bool shownOnly = true) {
        std::vector<ILvLeaderboard*> found;
        canvas().node().forEach<ILvLeaderboard>([&](ILvLeaderboard& row) {
            if (row.textRanked && (!shownOnly || row.node().isActive())) found.push_back(&row);
        });
        return found;
    }

    // Counts only direct children of canvasExpand, by node name.
    static int countOf(std::string_view popup) {
        return int(std::ranges::count(canvas().canvasExpand->children(), popup, &Node::name));
    }

    // Caches a season and opens its scene on it. The 1000 seconds left keep it from running out
    // during a test that doesn't shorten them. With isCurrent false the season is over, and the
    // scene offers its prize. The second song's audio is "missing", for tests that need a song
    // that can't be loaded.
    static void openSeason(bool isCurrent) {
        const auto song = [](const char* id, const char* audio) {
            return Song{.sId = id, .title = id, .fAudio = audio, .revision = -97};
        };
        ChallengeData season{song("paper_comet_e", "paper_comet"), song("missing_e", "missing"),
                             song("far_side_e", "far_side"), 4};
        season.myRecord = MyRecord{10, 20, 0};
        season.completion = 100'100;
        season.isCurrent = isCurrent;
        ChallengeHelper::setChallengeData(season);
        ChallengeHelper::cacheChallengeDataWithRecord(season);
        ChallengeHelper::cacheRemainingTimeSeconds(1000);
        challenge::showChallengeScene();
        run(0.5f);
    }

    // Until this is called the peer gets no requests, and the tests meet the screens without a
    // backend.
    void connect() { config::set("backend.url", peer.url()); }

    SongData song;
    HttpPeer peer;
};

TEST_F(OnlineScreens, NeitherALateAnswerNorUnfinishedRowsReachAnotherTab) {
    connect();
    peer.serve("*", {board("late", 30)});
    LeaderboardHelper::cacheSongLeaderboardGlobal("song", GameMode::Hop, rows("me", 40));
    LeaderboardHelper::cacheSongLeaderboardGlobal("song", GameMode::ZigZag, rows("zig", 6));
    leaderboard::openPopupLeaderboard(song, GameMode::Tunnel);
    auto& popup = *canvas().node().getInChildren<PopupLeaderboard>();
    EXPECT_TRUE(popup.groupLoading->isActive());

    popup.selectTab(2);
    // Ten frames, and then away to another tab: rows of the forty that are still to be added must
    // not land there.
    runFrames(10);
    EXPECT_EQ(lines().at(1)->textName->color(), style::GOLD);
    popup.selectTab(1);
    // Selecting the open tab again must not add its rows a second time: six rows less the top
    // three leave the three lines expected below.
    popup.selectTab(1);
    // The cache tells when the late answer has come. It comes while the other tab is open, so the
    // checks that follow would catch it being drawn there.
    ASSERT_TRUE(runUntil([] { return !LeaderboardHelper::isCacheGlobalExpired("song", GameMode::Normal); }, 60));
    run(1);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[1]->textName->text(), "zig5");
    EXPECT_EQ(lines()[1]->textName->color(), style::TEXT);
    EXPECT_FALSE(shows("late1"));

    tap("TabNormal");
    run(1);
    // Thirty rows less the top three, with inactive lines counted.
    EXPECT_EQ(lines(false).size(), 27u);
    // Only the active lines, whose places go on from 4 after the top three.
    for (int place = 4; ILvLeaderboard * row : lines())
        EXPECT_EQ(row->textName->text(), fmt::format("late{}", place++));
    // The two cached boards and the return to the first tab have asked for nothing more.
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST_F(OnlineScreens, WithoutABackendALeaderboardIsEmptyAtOnce) {
    leaderboard::openPopupLeaderboard(song, GameMode::Normal);
    run(0.2f);
    EXPECT_TRUE(shows("TextEmpty"));
}

// What other players call themselves stays their name: one line of it, in its own order.
TEST_F(OnlineScreens, APlayersNameIsShownAsItsOwnText) {
    // Marks that change the direction of text vanish, while each other control character and the
    // paragraph separator turn into one space: ESC, BEL, the line feed and U+2029 give the four
    // spaces of the third name. A name of 100000 letters is cut to 64.
    const std::pair<std::string, std::string> names[] = {
        {"\u202Eevil\u202D Bob", "evil Bob"},
        {"\u2067Ann\u2069\u200F\u061C", "Ann"},
        {"\x1b[2J\aZed\nTwo\u2029!", " [2J Zed Two !"},
        {std::string(100'000, 'W'), std::string(64, 'W')},
        {"\u202Dشمس", "شمس"},
    };
    std::vector<SongRecord> board;
    // Scores fall from 100, so the names are ranked in the order of the array. Braced initialisers
    // are evaluated from left to right, so the id takes the place before it is raised.
    for (int place = 0; const auto& [name, shown] : names)
        board.push_back({{.objectId = "p" + std::to_string(place), .dName = name}, "song", 100 - place++, 1});
    connect();
    peer.serve("*", {json::Value(json::Object{{"result", json::toValue(board)}}).dump()});
    leaderboard::openPopupLeaderboard(song, GameMode::Normal);
    run(1);
    auto& popup = *canvas().node().getInChildren<PopupLeaderboard>();
    std::vector<std::string> shown;
    // Places 1 to 3 come from the top group and 4 and 5 from the lines, which together restore the
    // order of the array.
    for (const GroupTopLeaderboard* place : popup.itemTopLeaderboard->top) shown.push_back(place->textName->text());
    for (ILvLeaderboard* row : lines()) shown.push_back(row->textName->text());
    EXPECT_EQ(shown, (std::vector<std::string>{names[0].second, names[1].second, names[2].second, names[3].second,
                                               names[4].second}));
}

// With no backend, or one that turns the connection away, the player is told so, and keeps their own best in sight.
TEST_F(OnlineScreens, OfflineTheBoardsAndTheChallengeSayThatTheConnectionFailed) {
    const std::string failed = tr("msg_connection_fail").str();
    // Only this mode has a record of the player's own, so the popup can be seen both with and
    // without one to show.
    GameProgress::setSongRecord("song", GameMode::Hop, 1770, 3);
    // Enough experience for the level at which the song list lets the player into the challenge.
    LevelHelper::setXpToLocal(int64_t(LevelHelper::getXpOfLevel(Songbook::CHALLENGE_LEVEL)));
    scenes::define("Songbook", buildSongbookScene);
    // No address at all, and a loopback port on which nothing is expected to listen.
    for (const std::string url : {"", "http://127.0.0.1:1"}) {
        SCOPED_TRACE(url);
        Kelvor::Parse::ParseCloud::instance().serverUrl = url;
        leaderboard::openPopupLeaderboard(song, GameMode::Normal);
        auto& popup = *canvas().node().getInChildren<PopupLeaderboard>();
        run(1);
        // Without a record of the player's own there is no row to show, so the failure takes the
        // place of the empty list's text.
        EXPECT_TRUE(popup.itemEmpty->isActive());
        EXPECT_EQ(popup.textEmpty->text(), failed);

        // The tabs follow listArrangedMode, so the mode's index is looked up there.
        popup.selectTab(int(std::ranges::find(popup.listArrangedMode, GameMode::Hop) - popup.listArrangedMode.begin()));
        run(1);
        EXPECT_FALSE(popup.itemEmpty->isActive());
        EXPECT_TRUE(popup.itemConnectionFail->isActive());
        // The player's own record takes the first place, in the colour that marks the player.
        const GroupTopLeaderboard& first = *popup.itemTopLeaderboard->top[0];
        EXPECT_TRUE(first.groupActive->isActive());
        EXPECT_EQ(first.textScore->text(), "1,770");
        EXPECT_EQ(first.textScore->color(), style::GOLD);
        popup.Close();

        scenes::load("Songbook");
        run(0.5f);
        Songbook::instance->onClickButtonEnterChallenge();
        run(1);
        const auto* dialog = canvas().node().getInChildren<CommonDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textContent->text(), failed);
        // Closes the dialog, so that the second address must bring up one of its own.
        const_cast<CommonDialog*>(dialog)->onClickButtonLeft();
        run(1);
    }
}

// A backend that answers with an error, or a portal's page in its place, gives no board: the player is told that, not
// that nobody has played yet.
TEST_F(OnlineScreens, ABoardThatTheBackendFailedToGiveIsNotShownAsEmpty) {
    const std::string failed = tr("msg_connection_fail").str();
    GameProgress::setSongRecord("song", GameMode::Hop, 1770, 3);
    connect();
    // An error in the backend's own JSON form, and a page of HTML where JSON is due.
    const HttpPeer::Reply replies[] = {
        {R"({"code":141,"error":"the function failed"})", 400},
        {"<html><body>Sign in to use this network</body></html>"},
    };
    // Both replies meet the same song and modes, so a failure kept in the cache as an empty board
    // would show in the second round.
    for (const HttpPeer::Reply& reply : replies) {
        SCOPED_TRACE(reply.body);
        peer.serve("*", reply);
        leaderboard::openPopupLeaderboard(song, GameMode::Hop);
        auto& popup = *canvas().node().getInChildren<PopupLeaderboard>();
        run(1);
        EXPECT_TRUE(popup.itemConnectionFail->isActive());
        EXPECT_EQ(popup.itemTopLeaderboard->top[0]->textScore->text(), "1,770") << "the player's own best stays";
        popup.selectTab(
            int(std::ranges::find(popup.listArrangedMode, GameMode::Normal) - popup.listArrangedMode.begin()));
        run(1);
        EXPECT_TRUE(popup.itemEmpty->isActive());
        EXPECT_EQ(popup.textEmpty->text(), failed);
        popup.Close();

        // The season's board has to tell a failure from an empty list as well.
        openSeason(true);
        challenge::showChallengeLeaderboard();
        auto& seasons = *canvas().node().getInChildren<PopupChallengeLeaderboard>();
        seasons.selectTab(1);
        run(1);
        EXPECT_TRUE(seasons.itemEmpty->isActive());
        EXPECT_EQ(seasons.textEmpty->text(), failed);
        // Closed and given time to go, so that the next round's getInChildren finds the new popup
        // and not this one.
        seasons.Close();
        run(1);
    }
}

TEST_F(OnlineScreens, ARetryCostsGemsOnlyWhenItsRunStarts) {
    // Defined empty, so that loading it builds nothing.
    scenes::define("Theme1", [](Node&) {});
    GemHelper::setGemsToLocal(25);
    openSeason(true);
    const auto& rows = ChallengeScene::instance->itemSong;
    // Presses twice in a row, as an impatient player does, then waits until no song is loading.
    // The ASSERT leaves only the lambda, not the test.
    const auto retry = [&rows](int row) {
        rows[row]->onClickButtonRetryGems();
        rows[row]->onClickButtonRetryGems();
        ASSERT_TRUE(runUntil([] { return !SongLoader::instance().isLoading(); }, 120));
    };

    // Two retries that start no run: one by an anonymous player, and one of the row whose audio is
    // missing. Neither may cost anything, and the challenge scene stays.
    ClientUser::main().id = ClientUser::ANONYMOUS_ID;
    retry(0);
    ClientUser::main().id = "me";
    retry(1);
    EXPECT_EQ(GemHelper::gems(), 25);
    EXPECT_TRUE(ChallengeScene::current());

    retry(0);
    // The two presses have paid once: 25 less 10 is 15, where paying twice would leave 5.
    EXPECT_EQ(GemHelper::gems(), 15);
    EXPECT_TRUE(runUntil(GameController::isChallengeGame, 1));
}

TEST_F(OnlineScreens, OneClaimIsOpenAtATimeAndIsGrantedEvenIfItsPopupHasGone) {
    connect();
    openSeason(false);
    // The peer's answer is the season that follows, made from a copy of the one that has ended.
    ChallengeData next = *ChallengeHelper::challengeData();
    next.season = 5;
    next.isCurrent = true;
    peer.serve("*", {ChallengeHelper::serializeChallengeData(next)});
    // The first round sees the claim that the scene opened by itself, the second that redrawing
    // the scene has not opened another.
    for (int redraw = 0; redraw < 2; ++redraw) {
        run(1.5f);
        EXPECT_EQ(countOf("PopupClaimChallengePrize"), 1);
        ChallengeScene::instance->updateUI();
    }

    auto& claim = *PopupClaimChallengePrize::instance;
    // Pressed twice and destroyed before the answer comes, so the grant can't depend on the popup.
    // The reference must not be used after this.
    claim.onClickButtonClaim();
    claim.onClickButtonClaim();
    claim.node().destroy();
    ASSERT_TRUE(runUntil([] { return !canvas().isBusy(); }, 60));
    run(2);
    // One grant for two presses; a second would raise the total.
    EXPECT_EQ(GemHelper::gems(), 50);
    EXPECT_EQ(countOf("PopupClaimChallengePrize"), 0);
    // The season that the peer served has replaced the one claimed.
    EXPECT_TRUE(shows("Season 5"));
}

TEST_F(OnlineScreens, ASeasonThatRunsOutOnScreenTurnsIntoItsSummary) {
    connect();
    openSeason(true);
    ChallengeData ended = *ChallengeHelper::challengeData();
    ended.isCurrent = false;
    ended.records.emplace(100);
    // What the scene gets when it asks again at the end of the countdown: the same season, no
    // longer current.
    peer.serve("*", {ChallengeHelper::serializeChallengeData(ended)});
    // Shortens the 1000 seconds set by openSeason, and updateUI makes the open scene take up the
    // new time.
    ChallengeHelper::cacheRemainingTimeSeconds(2);
    ChallengeScene::instance->updateUI();

    ASSERT_TRUE(runUntil([] { return countOf("PopupClaimChallengePrize") == 1; }, 60));
    run(0.5f);
    // The summary has taken the place of the songs, not joined them.
    EXPECT_TRUE(shows("ItemSummary1") && !shows("ItemSong1"));
    EXPECT_TRUE(shows("#100+"));
}

TEST_F(OnlineScreens, ASeasonIsFetchedUnderTheSameWordsFromHomeAndAtItsEnd) {
    const auto busyText = [] { return canvas().isBusy() ? canvas().textIndicator->text() : "not busy"; };
    LevelHelper::setXpToLocal(int64_t(LevelHelper::getXpOfLevel(Songbook::CHALLENGE_LEVEL)));
    scenes::define("Songbook", buildSongbookScene);
    scenes::load("Songbook");
    run(0.5f);
    Songbook::instance->onClickButtonEnterChallenge();  // nothing is cached, so the season is asked for
    // Read before any frame has run, since without a backend the request is over within the half
    // second that follows.
    EXPECT_EQ(busyText(), "Loading ...");
    run(0.5f);
    EXPECT_EQ(busyText(), "not busy") << "without a backend the request fails at once";

    openSeason(true);
    EventManager::TriggerEvent(ChallengeEndingEvent{ChallengeEndingEventType::Ended});  // as its countdown ends
    // Again read at once, while the request that the event set off is still pending.
    EXPECT_EQ(busyText(), "Loading ...");
}

}  // namespace
