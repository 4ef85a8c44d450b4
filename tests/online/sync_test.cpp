/*
 * Runs the client's sync helpers against a scripted peer and checks what reached the wire, what
 * the player sees and what stays pending on the device. A change made through a helper such as
 * GemHelper shows locally at once and is kept as pending until an answer settles it; settle() lets
 * the calls under way finish, and runATTLAtStartup sends again what is left, as a launch would.
 * Replies are scripted before the call they answer, and a step placed before settle() happens
 * while that call is still in flight. The signed-in ClientUser, the prefs and the config are
 * shared state that the tests change directly.
 */
#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"
#include "music/song_helper.h"
#include "online/challenge/pending_claim.h"
#include "online/leaderboard_helper.h"
#include "online/online_stage.h"
#include "online/parse_cloud.h"
#include "state/vip_helper.h"
#include "support/saves_file.h"

using Kelvor::Parse::ParseCloud;
using Sync = ScriptedStage;
using Bodies = std::vector<std::string>;

TEST_F(Sync, SpeaksTheWireFormat) {
    config::set("backend.appId", "app");
    config::set("backend.restApiKey", "key");
    GemHelper::update(3);  // signed out: nothing is sent or kept
    signIn();
    GemHelper::update(5);
    GameProgress::setSongRecord("a b", GameMode::Hop, 70, 2);
    GameProgress::setSongRecord("c", GameMode::AlienFight, 9, 1);
    settle();

    // The gems are 5 and not 8, so the 3 given before the sign-in were not carried along. Fields
    // with no value go as null, while counts that did not change go as 0.
    EXPECT_EQ(bodiesSentTo("updateUserData"),
              Bodies{R"({"objectId":"me","dName":null,"pId":null,"pUid":null,"fbId":null,"email":null,"gems":5,"mb":0,)"
                     R"("xp":0,"planet":0,"road":0,"theme":null,"cc":null,"vsi":0,"pPlanets":null,"pRoads":null,)"
                     R"("pThemes":null,"pSongs":null})"});
    // Song records go as form fields, so the space in the id must be escaped. Hop has a function
    // of its own, while AlienFight goes to the one without a mode in its name.
    EXPECT_EQ(bodiesSentTo("updateSongRecordHop"), Bodies{"uid=me&songId=a%20b&score=70&stars=2"});
    EXPECT_EQ(bodiesSentTo("updateSongRecord"), Bodies{"uid=me&songId=c&score=9&stars=1"});
    auto headers = peer.requests().front().headers;
    EXPECT_EQ(headers["X-Parse-Application-Id"], "app");
    EXPECT_EQ(headers["X-Parse-REST-API-Key"], "key");
    EXPECT_EQ(headers["Content-Type"], "application/json");

    // The test address replaces the configured one only as the base: the functions path is still
    // appended to it, which gives /test/functions/getSongListV3.
    ParseCloud::instance().inTesting = true;
    ParseCloud::instance().serverUrlTest = peer.url("/test");
    ParseClient::getSongListFromServer();
    settle();
    EXPECT_EQ(peer.requests().back().path, "/test/functions/getSongListV3");
    EXPECT_EQ(peer.requests().back().method, "POST");
}

// The first request carries 10 gems, 2 boxes, sticker 1, "de", planet 4 and Theme2. Everything
// changed after it left must survive its answer, both in what the player sees and in what is still
// to be sent.
TEST_F(Sync, AnAnswerClearsOnlyWhatItsRequestCarried) {
    signIn();
    MagicBoxHelper::updateToATTL(2);
    VIPHelper::setVipSticker(1);
    ATTLHelper::setATTLCountryCode("de");
    PlanetHelper::changePlanet(4);
    ThemeHelper::changeTheme("Theme2");
    answer("updateUserData", R"({"user":{"objectId":"me","gems":110,"mb":3,"vsi":1,"planet":4,"theme":"Theme2"}})");
    GemHelper::update(10);
    EXPECT_EQ(prefs::getInt("ATTL_gems"), 10) << "in flight, it must survive the end of the process";

    // These changes come before settle(), while the first request is in flight. They may neither
    // join it nor start a second one, as its answer could not tell them apart from what it
    // carried.
    GemHelper::update(-3);
    LevelHelper::updateXp(40);
    MagicBoxHelper::updateToATTL(-1);
    VIPHelper::setVipSticker(5);
    ATTLHelper::setATTLCountryCode("fr");
    PlanetHelper::setOwnedAndSetCurrent(8);
    SongHelper::setUnlocked("song");
    settle();

    EXPECT_EQ(bodiesSentTo("updateUserData").size(), 1u);
    // The answer's balance is taken as the base and the change made meanwhile is put on top: 110 -
    // 3 = 107 gems, and 3 - 1 = 2 boxes.
    EXPECT_EQ(GemHelper::gems(), 107);
    EXPECT_EQ(LevelHelper::getCurrentXp(), 40);
    EXPECT_EQ(MagicBoxHelper::magicBoxes(), 2);
    EXPECT_EQ(ClientUser::main().stickerId, 5);
    EXPECT_EQ(PlanetHelper::planetId(), 8);

    ParseClient::runATTLAtStartup();
    settle();
    // Only what the first request did not carry is left. The theme is absent because it was not
    // changed again, while the planet, country and sticker are here with their newer values, and
    // gems and boxes as differences, not balances.
    const ParseUser rest{.objectId = "me",
                         .gems = -3,
                         .mb = -1,
                         .xp = 40,
                         .planet = 8,
                         .cc = "fr",
                         .vsi = 5,
                         .pPlanets = std::vector{8}};
    EXPECT_EQ(bodiesSentTo("updateUserData").back(), json::write(rest));
    // The default of -1 tells a stored 0 from a missing key: the gems are settled to 0, while the
    // key of the xp is removed.
    EXPECT_EQ(prefs::getInt("ATTL_gems", -1), 0);
    EXPECT_FALSE(prefs::hasKey("ATTL_xp"));
    EXPECT_EQ(ATTLHelper::getATTLPurchasedSongs(), Bodies{"song"}) << "it waits for the next unlock";
}

TEST_F(Sync, AnAnswerWithoutItsRecordIsAFailure) {
    signIn();
    // The last reply below never comes, so its calls end only by this timeout; a short one keeps
    // that round brief.
    web::setStallTimeout(0.3);
    // Each reply fails in a different way: no JSON, no result, an empty result, a code without a
    // record, a record with text where a number belongs, an error status, and silence. None may
    // pass for a success, as that would clear what is pending.
    const std::vector<HttpPeer::Reply> replies{
        {"<html>Welcome</html>"},
        {"{}"},
        {R"({"result":null})"},
        {R"({"result":{"code":200}})"},
        {R"({"result":{"user":{"objectId":"me","gems":"many"}}})"},
        {"{}", 500},
        {"", 200, HttpPeer::Fault::Silent},
    };
    int sum = 0;
    for (const HttpPeer::Reply& reply : replies) {
        peer.serve("*", reply);
        int answers = 0;
        GemHelper::update(10);
        // The argument raises sum before the calls below read it: 10 in the first round, 70 in the
        // seventh. The rising score is a new best each time, so every round has something to keep.
        GameProgress::setSongRecord("song", GameMode::Normal, sum += 10, 1);
        ParseClient::updateChallengeRecord(1, sum, 0, 0, 50);
        LeaderboardHelper::load("song", GameMode::Normal, [&](auto rows, bool unreached) {
            answers += rows.empty() || (unreached && rows.size() == 1 && rows[0].user.isMainUser());  // the own best
        });
        ParseClient::getChallengeDataOldBeforeNew([&](auto season) { answers += !season; });
        ParseClient::getSongListFromServer();
        ParseClient::getChallengeTimeLeft([&](auto time) { answers += !time; });
        ParseClient::setClaimedToRecord(1, ChallengeHelper::listChallengePrize[0],
                                        [&](auto season) { answers += !season; });
        settle();

        SCOPED_TRACE(reply.body);
        // Four of the calls take a callback, and each must report the failure, or a caller would
        // wait for ever. The song list has none, so its failure shows only in the 30 songs that
        // stay.
        EXPECT_EQ(answers, 4);
        EXPECT_EQ(SongData::listSong().size(), 30u);
        // Balance and pending amount both equal sum, so a failed answer neither takes the gems
        // back, nor clears them, nor counts them twice when the next round adds its 10.
        EXPECT_EQ(GemHelper::gems(), sum);
        EXPECT_EQ(ATTLHelper::getATTLGems(), sum);
        EXPECT_EQ(ATTLHelper::getATTLRecords(GameMode::Normal).at(0).score, sum);
        EXPECT_EQ(ATTLHelper::getATTLChallengeRecord()->s1, sum);
    }
}

TEST_F(Sync, RecordsAreReplayedByModeAndANewerBestOutlivesTheAnswer) {
    signIn();
    ATTLHelper::addATTLRecord("a", GameMode::Normal, 10, 1);
    ATTLHelper::addATTLRecord("b", GameMode::Normal, 20, 2);
    ATTLHelper::addATTLRecord("a", GameMode::Hop, 30, 3);
    answer("updateUserData", R"({"user":{"objectId":"me"}})");
    answer("updateSongRecords", "true");
    peer.serve("/functions/updateSongRecordsHop", {"<html>"});
    ParseClient::runATTLAtStartup();
    GameProgress::setSongRecord("c", GameMode::Normal, 5, 0);  // has a request of its own, which fails
    // The user data is answered first, and only then does b get its better score. The batch of
    // records still carries the 20, so its answer must not clear the 25.
    ASSERT_TRUE(runUntil([this] { return logged("onUpdateUserDataSuccess"); }, 120));
    GameProgress::setSongRecord("b", GameMode::Normal, 25, 3);
    settle();

    EXPECT_EQ(bodiesSentTo("updateSongRecords"),
              Bodies{R"({"records":[{"songId":"a","score":10,"stars":1},{"songId":"b","score":20,"stars":2}],)"
                     R"("uid":"me"})"});
    using Records = std::vector<SongRecordCompact>;
    // The answer settles a, whose 10 it carried. The 25 of b is newer than the 20 that was sent,
    // and c was never in the batch, so both stay.
    EXPECT_EQ(ATTLHelper::getATTLRecords(GameMode::Normal), (Records{{"b", 25, 3}, {"c", 5, 0}}));
    EXPECT_EQ(ATTLHelper::getATTLRecords(GameMode::Hop), (Records{{"a", 30, 3}}));
}

TEST_F(Sync, ALeaderboardIsCachedForAnHourAndItsOwnRowCountsForItsMode) {
    signIn();
    // The minutes add up from call to call, as the clock is moved on from where it stands. A
    // result of -1 would mean that the callback never ran, and 0 that it got no rows.
    const auto topScoreAfter = [](int minutes, GameMode mode) {
        calendar::set(calendar::now() + std::chrono::minutes(minutes));
        int score = -1;
        LeaderboardHelper::load("song", mode, [&](auto rows, bool) { score = rows.empty() ? 0 : rows[0].score; });
        settle();
        return score;
    };
    answer("getSongLeaderboardGlobal", "[]");
    answer("getSongLeaderboardGlobalHop", R"([{"user":{"objectId":"me"},"songId":"song","score":80,"stars":2}])");
    EXPECT_EQ(topScoreAfter(0, GameMode::Normal), 0);
    // An empty answer does not count as a fresh cache, so the next load asks again instead of
    // showing nothing for an hour.
    EXPECT_TRUE(LeaderboardHelper::isCacheGlobalExpired("song", GameMode::Normal));
    EXPECT_EQ(topScoreAfter(0, GameMode::Hop), 80);
    EXPECT_EQ(GameProgress::getSongScore("song", GameMode::Hop), 80);
    EXPECT_EQ(GameProgress::getSongScore("song", GameMode::Normal), 0);

    answer("getSongLeaderboardGlobalHop", R"([{"user":{"objectId":"other"},"score":90}])");
    // At 59 minutes the cached 80 is still shown although the peer now answers 90; 2 more make 61,
    // past the hour, and the rows are fetched anew. The 90 is another player's, so the own best
    // stays 80.
    EXPECT_EQ(topScoreAfter(59, GameMode::Hop), 80);
    EXPECT_EQ(topScoreAfter(2, GameMode::Hop), 90);
    EXPECT_EQ(GameProgress::getSongScore("song", GameMode::Hop), 80);
    answer("getSongLeaderboardGlobalHop", "7");
    EXPECT_EQ(topScoreAfter(600, GameMode::Hop), 90) << "stale rows are better than none";
}

TEST_F(Sync, ALeaderboardKeepsOnlyWhatItsRowsShowWhateverTheAnswerHeld) {
    signIn();
    json::Array answerRows;
    for (int place = 0; place < 300; ++place) {
        ParseUser user{.objectId = place == 7 ? "me" : "p" + std::to_string(place),
                       .dName = place == 0 ? std::string(100'000, 'n') : "p" + std::to_string(place),
                       .email = std::string(1000, 'e'),
                       .cc = std::string(place == 1 ? 5000 : 2, 'd'),
                       .pSongs = std::vector<std::string>(1000, "song_number")};
        answerRows.push_back(json::toValue(SongRecord{user, "song", 10'000 - place, 3}));
    }
    const std::string answered = json::Value(answerRows).dump();
    // Each row's 1000 song names take 14 bytes apiece with quotes and comma, so 300 rows come to
    // over 4.2 million. The check keeps the answer heavy enough for the limit on the cache below
    // to mean something.
    ASSERT_GT(answered.size(), 4'000'000u);
    answer("getSongLeaderboardGlobal", answered);

    std::vector<SongRecord> shown;
    LeaderboardHelper::load("song", GameMode::Normal, [&](auto rows, bool) { shown = rows; });
    settle();
    ASSERT_EQ(shown.size(), LeaderboardHelper::MAX_ROWS);
    EXPECT_EQ(shown[0].user.dName, std::string(64, 'n'));
    EXPECT_EQ(shown[1].user.cc, std::string(64, 'd'));
    EXPECT_TRUE(shown[7].user.isMainUser());
    // Scores fall by one with each place, so row 99 has 10000 - 99 = 9901, and the player's own
    // row at place 7 gives the local best of 9993.
    EXPECT_EQ(shown[99].score, 9901);
    EXPECT_FALSE(shown[2].user.email || shown[2].user.pSongs);
    EXPECT_EQ(GameProgress::getSongScore("song", GameMode::Normal), 9993);

    const std::string key = "song_leaderboard_globalsongNormal";
    EXPECT_LT(prefs::getString(key).size(), 64'000u);
    EXPECT_EQ(json::write(LeaderboardHelper::getCachedSongLeaderboardGlobal("song", GameMode::Normal)),
              json::write(shown));
    // Such a cache holds the whole answer, untrimmed, so the same limits must apply when it is
    // read and not only when an answer comes in.
    prefs::setString(key, R"({"result":)" + answered + "}");  // as a cache was kept before
    EXPECT_EQ(json::write(LeaderboardHelper::getCachedSongLeaderboardGlobal("song", GameMode::Normal)),
              json::write(shown));
}

TEST_F(Sync, AnUpdateLeavesOnlyOnceItsFrozenRecordIsOnTheDisk) {
    const files::Path file = files::dataFolder() / "prefs.db";
    prefs::open();
    // The commit puts the database on the disk first, as the column can only be added to a file
    // that is already there.
    prefs::setInt("gems", 0);
    prefs::commit();
    // A later version's column that this one never fills: every save fails.
    addALaterVersionsColumn(file);
    signIn();
    answer("updateUserData", R"({"user":{"objectId":"me","gems":5}})");
    GemHelper::update(5);
    run(3);  // the saves are tried again each second
    EXPECT_EQ(bodiesSentTo("updateUserData"), Bodies{}) << "a kill now would lose the record of what was sent";
    EXPECT_EQ(ATTLHelper::getATTLGems(), 5);

    dropTheLaterVersionsColumn(file);
    // Once a save succeeds the held update leaves by itself, with no new change or launch, and
    // only once however many saves failed before.
    ASSERT_TRUE(runUntil([this] { return !bodiesSentTo("updateUserData").empty(); }, 5));
    settle();
    EXPECT_EQ(bodiesSentTo("updateUserData").size(), 1u);
    EXPECT_EQ(GemHelper::gems(), 5);
    EXPECT_EQ(ATTLHelper::getATTLGems(), 0);
    EXPECT_FALSE(ATTLHelper::getATTLUserDataSent());
}

// A prize claim and a sign-up whose answer may be lost leave only once the device keeps them: else a kill would make it
// forget a prize that the backend marked claimed, or an account that it made.
TEST_F(Sync, AClaimAndASignUpLeaveOnlyOnceTheirRecordIsOnTheDisk) {
    const files::Path file = files::dataFolder() / "prefs.db";
    prefs::open();
    prefs::setInt("gems", 0);
    prefs::commit();
    const auto savesFail = [&](bool fail) { fail ? addALaterVersionsColumn(file) : dropTheLaterVersionsColumn(file); };
    const web::Fields form{{"displayName", "Zoe"}, {"providerId", "GG"}, {"providerUid", "1"}};
    int signupCode = 0;
    std::optional<bool> claimAnswered;
    // The sign-up is made while signed out and the claim needs a player, hence the sign-in between
    // them. Clearing the id at the end lets the next attempt start signed out again.
    const auto attempt = [&] {
        ParseClient::signup(form, [&](int code) { signupCode = code; });
        signIn();
        ParseClient::setClaimedToRecord(3, {.gems = 50, .magicBoxes = 5},
                                        [&](auto running) { claimAnswered = running.has_value(); });
        settle();
        ClientUser::main().id.clear();
    };

    savesFail(true);
    attempt();
    EXPECT_EQ(bodiesSentTo("signup"), Bodies{}) << "a kill now would forget the account";
    EXPECT_EQ(bodiesSentTo("setClaimedToRecord"), Bodies{}) << "a kill now would forget the prize";
    // Unlike an update of user data, which waits for the disk, these two fail at once for their
    // callers. They are not sent later either: after the second attempt there is exactly one of
    // each.
    EXPECT_EQ(signupCode, ParseClient::CODE_PARSE_CLOUD_ERROR);
    EXPECT_EQ(claimAnswered, false);

    savesFail(false);
    run(2);  // the saves are tried again each second
    attempt();
    EXPECT_EQ(bodiesSentTo("signup").size(), 1u);
    EXPECT_EQ(bodiesSentTo("setClaimedToRecord").size(), 1u);
}

TEST_F(Sync, AClaimOfAnotherSeasonWaitsForTheOneWhoseAnswerWasLost) {
    signIn();
    // A 502 leaves it open whether the backend applied the claim, so the device must keep it and
    // send it again.
    peer.serve("/functions/setClaimedToRecord", {"{}", 502});
    std::vector<bool> answered;
    const auto claim = [&](int season) {
        ParseClient::setClaimedToRecord(season, {.gems = 50, .magicBoxes = 5},
                                        [&](auto running) { answered.push_back(running.has_value()); });
        settle();
    };
    claim(3);
    claim(4);
    EXPECT_EQ(answered, (std::vector<bool>{false, false}));
    const Bodies sent = bodiesSentTo("setClaimedToRecord");
    ASSERT_EQ(sent.size(), 2u) << "the claim of the third season is sent again, and the fourth's not yet";
    EXPECT_NE(sent[1].find("season=3"), std::string::npos) << sent[1];
    ASSERT_TRUE(PendingClaim::load());
    EXPECT_EQ(PendingClaim::load()->season, 3) << "the prize of the third season is not forgotten";
}

TEST_F(Sync, AFrozenUpdateIsSentAndSettledOnlyForItsOwnAccount) {
    signIn();
    peer.serve("/functions/updateUserData", {"{}", 502});
    GemHelper::update(7);
    settle();
    ASSERT_TRUE(ATTLHelper::getATTLUserDataSent());

    // Another account signs in on this device: the update of the first one must not leave for it.
    ClientUser::main().id = "other";
    answer("updateUserData", R"({"user":{"objectId":"other","gems":100}})");
    ParseClient::runATTLAtStartup();
    settle();
    const Bodies sent = bodiesSentTo("updateUserData");
    // The first body is the lost update of the first account and is skipped. What follows for the
    // second carries no gems: the 7 are dropped, not moved to the wrong player.
    EXPECT_EQ(Bodies(sent.begin() + 1, sent.end()), Bodies{json::write(ParseUser{.objectId = "other"})});
    EXPECT_EQ(GemHelper::gems(), 100);
    EXPECT_TRUE(logged("an update of another account (me) is dropped"));

    // An answer that comes after the account changed sets nothing of the one now signed in.
    answer("updateUserData", R"({"user":{"objectId":"other","gems":900}})");
    GemHelper::update(1);
    // The account changes while the update is in flight, so this must come before settle(). The
    // balance stays at 100 + 1 = 101 and the answer's 900 is ignored, yet the update no longer
    // counts as pending.
    ClientUser::main().id = "third";
    settle();
    EXPECT_EQ(GemHelper::gems(), 101);
    EXPECT_EQ(ATTLHelper::getATTLGems(), 0);
    EXPECT_FALSE(ATTLHelper::getATTLUserDataSent());
}
