/*
 * Tests the seasonal challenge: how packed numbers give modes, completion and open songs, how
 * cached seasons follow the backend's season, and how scores stay pending until they are accepted.
 * A run is first written to a pending record in the preferences and then uploaded; an accepted
 * answer clears it, and a refused one leaves it for the replay at startup. Most tests script the
 * backend's answers, while the last one takes a whole season through a real backend. Answers
 * arrive during settle, so checks placed before it see the state while a request is still under
 * way.
 */
#include "engine/io/prefs.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_helper.h"
#include "online/online_stage.h"
#include "online/sign_in/login_helper.h"
#include "support/backend.h"

namespace {

using Challenge = ScriptedStage;

// The smallest season that passes validation: three songs with an id and a file name, and a season
// number that must not be 0.
ChallengeData season(int number) {
    return {.song1 = Song{.sId = "one", .fAudio = "a"},
            .song2 = Song{.sId = "two", .fAudio = "b"},
            .song3 = Song{.sId = "three", .fAudio = "c"},
            .season = number,
            .isCurrent = true};
}

// Turns a call with a callback into a return value. The callback writes to a local by reference,
// so the answer has to arrive within settle. An empty result means that no season was accepted.
std::optional<ChallengeData> fetch(const std::function<void(ParseClient::ChallengeCallback)>& call) {
    std::optional<ChallengeData> answer;
    call([&](std::optional<ChallengeData> data) { answer = data; });
    OnlineStage::settle();
    return answer;
}

// As "mode percent" for each song, or "closed".
std::string rowsOf(const ChallengeData& data) {
    std::vector<std::string> rows;
    for (int song = 1; song <= 3; ++song) {
        const ChallengeSongData row = data.getChallengeSongData(song);
        rows.push_back(row.isUnlocked ? fmt::format("{} {}", gameModeName(row.songMode), row.completionPercent)
                                      : "closed");
    }
    return fmt::format("{}", fmt::join(rows, ", "));
}

}  // namespace

TEST_F(Challenge, DigitsGiveModesCompletionAndOpenSongs) {
    // Completion holds three decimal digits for each song, with the first song lowest. 200'000'045
    // reads as 45, 0 and 200, where 200 marks a song that was bought open and has no progress yet.
    // A song at 100 opens the next one, as in 100'100, but 99 does not. A mode number that is
    // negative falls back to Normal.
    const std::tuple<int, int, const char*> cases[]{
        {873, 100'100, "Heroic 100, ZigZag 100, Hop 0"},
        {906, 200'000'045, "Normal 45, closed, Normal 0"},
        {1041, 200'100, "LeftOrRight 100, AlienFight 0, closed"},
        {-5, 99, "Normal 99, closed, closed"},
    };
    for (const auto& [modes, completion, rows] : cases) {
        ChallengeData data = season(1);
        data.sm = modes;
        data.completion = completion;
        EXPECT_EQ(rowsOf(data), rows);
    }
}

TEST_F(Challenge, TheRankChoosesThePrize) {
    ChallengeData data = season(1);
    EXPECT_EQ(data.getMyPosition(0), 0);
    EXPECT_EQ(data.calculatePrizeIndex(), 0);
    // The pairs sit on both sides of the limits where the prize changes: after ranks 3, 10 and 50.
    for (const auto& [rank, gems] : {std::pair{3, 50}, {4, 30}, {10, 30}, {11, 20}, {50, 20}, {51, 10}}) {
        // With rank - 1 others in the table, the player comes right behind them.
        data.records = std::vector<ChallengeRecord>(rank - 1);
        EXPECT_EQ(data.getMyPosition(1), rank);
        EXPECT_EQ(ChallengeHelper::listChallengePrize.at(data.calculatePrizeIndex()).gems, gems);
    }
}

TEST_F(Challenge, CachesRollOverWithTheSeason) {
    // The backend's season, and then the device's season, cached running season and cached ended season.
    for (const auto& row : {std::array{7, 7, 7, 6}, {8, 8, 0, 7}, {10, 10, 0, 0}, {0, 7, 0, 0}}) {
        prefs::setInt("current_challenge_season", 7);
        ChallengeHelper::cacheChallengeDataWithRecord(season(7));
        ChallengeHelper::cacheOldChallengeData(season(6));
        ChallengeHelper::syncChallengeCaches(row[0]);
        EXPECT_EQ(row, (std::array{row[0], ChallengeHelper::getClientChallengeSeason(),
                                   ChallengeHelper::getCachedChallengeData().value_or(ChallengeData{}).season,
                                   ChallengeHelper::getCachedOldChallengeData().value_or(ChallengeData{}).season}));
        EXPECT_EQ(ChallengeHelper::isChallengeRecordCacheValid(), row[0] == 7);
    }
    ChallengeHelper::setOldChallengeDataToFinal(true);
    EXPECT_TRUE(ChallengeHelper::getCachedOldChallengeData().value().isFinal);
}

TEST_F(Challenge, ABrokenSeasonIsNeitherAnsweredNorReadFromTheCache) {
    ChallengeData twoSongs = season(3);
    twoSongs.song2.reset();
    ChallengeData unsafe = season(3);
    unsafe.song3->fAudio = "../escape";
    // A missing song, a path that climbs out of the folder, season 0 and text that doesn't parse.
    for (const std::string& result :
         {json::write(twoSongs), json::write(unsafe), json::write(season(0)), std::string("[")}) {
        answer("getCurrentChallengeDataWithRecord", result);
        EXPECT_FALSE(fetch(ParseClient::getChallengeDataOldBeforeNew)) << result;
        // A refused answer must not move the device's season either.
        EXPECT_EQ(ChallengeHelper::getClientChallengeSeason(), 0);
        // The cache takes any text, so the same check has to hold when it is read back.
        ChallengeHelper::cacheChallengeData(R"({"result":)" + result + "}");
        EXPECT_FALSE(ChallengeHelper::getCachedChallengeData()) << result;
    }
    EXPECT_EQ(bodiesSentTo("getCurrentChallengeDataWithRecord").at(0), "") << "a signed-out player has no uid";
}

TEST_F(Challenge, OnlyASeasonThatIsNotOnScreenIsCachedFromItsAnswer) {
    ChallengeHelper::setChallengeData(season(4));
    // Season 4 is on screen, so its answer reaches the caller but leaves the cache empty, read
    // here as 0. Season 5 is not, so it is cached.
    for (const auto& [answered, cached] : {std::pair{4, 0}, {5, 5}}) {
        answer("getCurrentChallengeDataWithRecord", json::write(season(answered)));
        EXPECT_EQ(fetch(ParseClient::getChallengeData).value().season, answered);
        EXPECT_EQ(ChallengeHelper::getCachedChallengeData().value_or(ChallengeData{}).season, cached);
    }
}

TEST_F(Challenge, AScoreAnswerBelongsToItsOwnSeason) {
    signIn();
    answer("updateChallengeRecordAndGetLeaderboard", R"({"myRecord":{"s1":500}})");
    ChallengeHelper::setChallengeData(season(4));
    ChallengeHelper::recordRun("one", 500, 60);
    // The request has not been answered yet, so the record must already be stored; a run would be
    // lost if the game closed now.
    EXPECT_EQ(prefs::getString("ATTL_challenge_record"),
              R"({"user":null,"ss":4,"s1":500,"s2":0,"s3":0,"tt":0,"cp":60,"at":1803902400000})");
    // The season changes while the upload of season 4 is under way. Its answer must clear the
    // pending record but must not give season 5 a record.
    ChallengeHelper::setChallengeData(season(5));
    settle();
    EXPECT_FALSE(ChallengeHelper::challengeData()->myRecord);
    EXPECT_FALSE(ATTLHelper::getATTLChallengeRecord());
    EXPECT_EQ(bodiesSentTo("updateChallengeRecordAndGetLeaderboard").at(0),
              "uid=me&season=4&score1=500&score2=0&score3=0&completion=60&playedAt=1803902400000&sentAt=1803902400000");
}

TEST_F(Challenge, AcceptedScoresReplaceAPendingRecordOfTheirSeasonOnly) {
    signIn();
    answer("updateChallengeRecordAndGetLeaderboard", R"({"myRecord":{"s1":500}})");
    // A pending record of season 4 is covered by the upload and goes with it. One of season 3 is
    // not covered, so it has to be back once the upload is accepted.
    for (const auto& [pendingSeason, leftPending] : {std::pair{4, 0}, {3, 3}}) {
        ATTLHelper::setATTLChallengeRecord(ChallengeRecord{.ss = pendingSeason, .s1 = 300});
        ParseClient::updateChallengeRecord(4, 500, 0, 0, 60);
        // There is one pending slot, and the new scores occupy it in both cases while they travel.
        EXPECT_EQ(ATTLHelper::getATTLChallengeRecord().value().s1, 500) << "pending until it is accepted";
        settle();
        EXPECT_EQ(ATTLHelper::getATTLChallengeRecord().value_or(ChallengeRecord{}).ss, leftPending);
    }
}

TEST_F(Challenge, PendingScoresOfTheLastSeasonOutliveTwoUploadsOfTheNext) {
    signIn();
    answer("updateChallengeRecordAndGetLeaderboard", R"({"myRecord":{"s1":500}})");
    const ChallengeRecord lastSeason{.ss = 3, .s1 = 300, .cp = 100};
    ATTLHelper::setATTLChallengeRecord(lastSeason);
    ChallengeHelper::setChallengeData(season(4));
    ChallengeHelper::recordRun("one", 500, 60);
    ChallengeHelper::setSongUnlocked("two");
    // 60 for the first song, and 200 in the next three digits for the second, which was bought.
    EXPECT_EQ(ATTLHelper::getATTLChallengeRecord().value().cp, 200'060);
    settle();
    EXPECT_EQ(bodiesSentTo("updateChallengeRecordAndGetLeaderboard").size(), 2u);
    // The second upload finds the first one's record in the slot and must not set that aside in
    // place of season 3.
    EXPECT_EQ(prefs::getString("ATTL_challenge_record"), json::write(lastSeason))
        << "set aside while both were under way";
}

TEST_F(Challenge, ScoresOnTheirWayAreNotReplayedAndRefusedOnesWaitForTheReplay) {
    signIn();
    answer("updateUserData", R"({"user":{"objectId":"me"}})");
    // The upload is refused with status 500 while the replay would succeed, which tells the two
    // paths apart.
    peer.serve("/functions/updateChallengeRecordAndGetLeaderboard", {"{}", 500});
    answer("syncATTLChallengeRecord", "true");
    // The startup replay is begun first, and the new upload starts before any answer has come. The
    // replay must then leave the scores to the upload.
    ParseClient::runATTLAtStartup();
    ParseClient::updateChallengeRecord(4, 500, 0, 0, 60);
    settle();
    EXPECT_TRUE(bodiesSentTo("syncATTLChallengeRecord").empty()) << "the upload behind it carries them";
    EXPECT_EQ(ATTLHelper::getATTLChallengeRecord().value().s1, 500);

    // The refused scores are still pending and nothing else carries them now, so this time the
    // replay sends them and clears the record.
    ParseClient::runATTLAtStartup();
    settle();
    ASSERT_EQ(bodiesSentTo("syncATTLChallengeRecord").size(), 1u);
    EXPECT_TRUE(bodiesSentTo("syncATTLChallengeRecord")[0].starts_with(
        "uid=me&season=4&score1=500&score2=0&score3=0&completion=60&playedAt="));
    EXPECT_FALSE(ATTLHelper::getATTLChallengeRecord());
}

TEST_F(Challenge, TheCountdownAsksWarnsOnceAndEnds) {
    Heard<ChallengeEndingEvent> heard;
    Text shown;
    answer("getChallengeTimeLeft", R"({"timeLeft":273000,"season":9})");
    auto& countDown = root().addChild("TimeLeft").add<ChallengeCountDown>();
    countDown.triggerEvent = true;
    countDown.textCountDown = [&](const Text& text) { shown = text; };
    ASSERT_TRUE(runUntil([&] { return !shown.empty(); }, 120));
    // 273000 ms is 4 min 33 s, and the text shows 30 s more than that.
    EXPECT_EQ(shown, tr("min_second", {{"MIN", 5}, {"SEC", 3}}));
    EXPECT_EQ(ChallengeHelper::getClientChallengeSeason(), 9);
    EXPECT_TRUE(heard.events.empty());
    // About 3 s are left after this. The warning has come once and was not repeated on later
    // frames.
    run(300);
    EXPECT_EQ(heard.events.size(), 1u);
    run(10);
    ASSERT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(heard.events[1].eventType, ChallengeEndingEventType::Ended);
    EXPECT_TRUE(ChallengeHelper::isChallengeExpired());

    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, and just the two largest units are shown.
    // 3700 s gives 1 hour and 1 minute, and the other 40 s are dropped.
    EXPECT_EQ(ChallengeHelper::exchangeSecondsToMinutes(90061), tr("day_hour", {{"DAY", 1}, {"HOUR", 1}}));
    EXPECT_EQ(ChallengeHelper::exchangeSecondsToMinutes(3700), tr("hour_min", {{"HOUR", 1}, {"MIN", 1}}));
}

TEST_F(Challenge, TheCountdownHearsThatNoSeasonIsRunning) {
    Heard<ChallengeDisabledEvent> heard;
    // Puts the device in season 7 first, so that the cached season counts as the running one until
    // the answer arrives.
    ChallengeHelper::syncChallengeCaches(7);
    ChallengeHelper::cacheChallengeData(season(7));
    answer("getChallengeTimeLeft", R"({"timeLeft":-1,"season":0})");
    root().addChild("TimeLeft").add<ChallengeCountDown>().triggerEvent = true;
    ASSERT_TRUE(runUntil([&] { return !heard.events.empty(); }, 120));
    EXPECT_FALSE(ChallengeHelper::getCachedChallengeData());
    // Season 0 in the answer means that none is running, and it must not overwrite the season that
    // the device last knew.
    EXPECT_EQ(ChallengeHelper::getClientChallengeSeason(), 7);
}

TEST_F(OnlineStage, ASeasonOnTheRealBackendRunsToItsClaim) {
    Backend backend;
    config::load(backend.configFile());
    // Twelve rivals, from 1200 points down to 100 in steps of 100.
    backend.order("seed", {{"count", 12}, {"best", 1200}, {"step", 100}});
    LoginHelper::syncDataToParse("ada@example.org", "Ada", "GG", "88");
    settle();
    const std::optional<ChallengeData> running = fetch(ParseClient::getChallengeDataOldBeforeNew);
    ASSERT_TRUE(running && running->isCurrent);
    ChallengeHelper::setChallengeData(*running);
    // This pointer is read again after the ended season has been set, so setChallengeData must
    // replace the data in place.
    const ChallengeData* shown = ChallengeHelper::challengeData();
    EXPECT_GT(ChallengeHelper::getRemainingTimeSeconds(), 6 * 86400);
    EXPECT_EQ(rowsOf(*shown), "Normal 0, closed, closed");

    Heard<UpdateChallengeLBEvent> heard;
    EXPECT_TRUE(ChallengeHelper::recordRun(shown->song1->sId, 250, 100));
    // Neither the score nor the completion beats the run before, so there is nothing new to
    // record.
    EXPECT_FALSE(ChallengeHelper::recordRun(shown->song1->sId, 250, 10));
    // Ten rivals, from 1200 down to 300, are ahead of 250 points.
    EXPECT_EQ(shown->getMyPosition(1), 11) << "before the backend has answered";
    // The third song is bought while the second has no progress, so completion alone would not
    // open it.
    ChallengeHelper::setSongUnlocked(shown->song3->sId);
    EXPECT_TRUE(ChallengeHelper::recordRun(shown->song3->sId, 1, 0));
    settle();
    EXPECT_FALSE(heard.events.empty());
    EXPECT_EQ(rowsOf(*shown), "Normal 100, ZigZag 0, Hop 0") << "a bought song stays open after a very short run";

    // This run is refused and stays pending; the startup replay delivers it before the season
    // ends.
    backend.setFault("refuse");
    ChallengeHelper::recordRun(shown->song2->sId, 600, 40);
    settle();
    backend.setFault("none");
    ParseClient::runATTLAtStartup();
    settle();
    EXPECT_FALSE(ATTLHelper::getATTLChallengeRecord());

    backend.order("end-season");
    const std::optional<ChallengeData> ended = fetch(ParseClient::getChallengeDataOldBeforeNew);
    ASSERT_TRUE(ended && !ended->isCurrent);
    ChallengeHelper::setChallengeData(*ended);
    EXPECT_EQ(rowsOf(*shown), "Normal 100, ZigZag 40, Hop 0");
    // 250 + 600 + 1, so the replayed run counts. The rivals with 1200, 1100, 1000 and 900 points
    // are ahead, which gives place 5.
    EXPECT_EQ(shown->myRecord.value().total(), 851);
    EXPECT_EQ(shown->getMyPosition(0), 5);
    EXPECT_TRUE(ChallengeHelper::getCachedOldChallengeData().value().isFinal);
    // The twelve rivals and the player.
    EXPECT_EQ(fetch(std::bind_front(ParseClient::getChallengeRecordBySeason, 1)).value().records->size(), 13u);
    EXPECT_FALSE(ChallengeHelper::getCachedChallengeData()) << "an ended season is never cached as the running one";

    // Binds the season and the prize and leaves the callback open, which is the form that fetch
    // expects.
    const auto claim = std::bind_front(ParseClient::setClaimedToRecord, 1, ChallengeHelper::listChallengePrize[0]);
    // The first answer says that the prize had not been claimed before, and the repeat says that
    // it had. The claim also brings the next season into the cache.
    EXPECT_FALSE(fetch(claim).value().isOldRecordClaimed);
    EXPECT_TRUE(fetch(claim).value().isOldRecordClaimed);
    EXPECT_EQ(ChallengeHelper::getCachedChallengeData().value().season, 2);
    EXPECT_EQ(fetch(ParseClient::getChallengeDataOldBeforeNew).value().season, 2);
}
