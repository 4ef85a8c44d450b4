/*
 * Feeds the online client damaged copies of backend answers and checks what they leave on the
 * device. The fixture sets up a player with cached and pending state, and its table pairs a
 * backend function and real answer with a way to send the call and tell whether the answer was
 * taken. The first test picks a kind by seed, serves the damaged answer, and demands an unchanged
 * store if it was refused and sane totals either way. It then serves the real answer, so that the
 * next seed does not start from leftovers. The second test replays fixed answers whose totals are
 * negative.
 */
#include <cmath>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/prefs_database.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/cloud_call.h"
#include "online/leaderboard_helper.h"
#include "online/online_stage.h"
#include "state/game_progress.h"
#include "support/mutator.h"

namespace {

// A signed-in player with something of everything, whose backend answers each call with a damaged copy of a real
// answer.
class MutatedAnswers : public ScriptedStage {
public:
    // An update leaves only after the commit that saves its frozen record, which a frame makes, and an answer may
    // bring one more update.
    static void answerEverything() {
        // The queue is looked at last, so even an empty one gets two frames and a wait for the
        // web. Nothing bounds the rounds: the loop ends only once the queue is empty.
        do {
            runFrames(2);
            finishWebRequests();
        } while (cloud::sendingQueue().count() > 0);
    }

    // The totals differ from those in USER (40 gems against 110, 900 xp against 1200, 1 box
    // against 3), so a taken answer has something to change. Sending comes last, so that what the
    // setup itself queued is out of the way before a test serves its first damaged answer.
    MutatedAnswers() {
        prefs::open();
        signIn();
        GemHelper::setGemsToLocal(40);
        LevelHelper::setXpToLocal(900);
        MagicBoxHelper::setMagicBoxesToLocal(1);
        GameProgress::setSongRecord("far_side_n", GameMode::Normal, 70, 2);
        LeaderboardHelper::cacheSongLeaderboardGlobal("far_side_n", GameMode::Hop,
                                                      {json::read<SongRecord>(ROW).value()});
        ChallengeHelper::syncChallengeCaches(9);
        ChallengeHelper::cacheChallengeDataWithRecord(json::read<Season>(SEASON)->result.value());
        answerEverything();
    }

    using Season = Kelvor::Parse::CloudResponse<ChallengeData>;

    // Serves both as the cached leaderboard row and as part of two answers below.
    static inline const std::string ROW =
        R"({"user":{"objectId":"me","dName":"Me","cc":"de","xp":900,"vsi":1},"songId":"far_side_n","score":80,"stars":2})";
    static inline const std::string USER =
        R"({"result":{"code":0,"user":{"objectId":"me","dName":"Me","pId":"GG","pUid":"1","gems":110,"mb":3,"xp":1200,)"
        R"("planet":4,"road":2,"theme":"Theme2","cc":"de","vsi":1,"pPlanets":[4],"pRoads":[2],"pThemes":["Theme2"],)"
        R"("pSongs":["far_side_h"]}}})";
    static inline const std::string SONGS =
        R"({"result":{"songs":[{"sId":"far_side_e","title":"Far Side","at":"Kite Engine","fAudio":"far_side","type":0,)"
        R"("level":-5,"gems":0,"revision":-97,"lyric":0,"ca":0,"dif":0,"ssid":10,"so2":-97},{"sId":"dune_runner_n",)"
        R"("title":"Dune Runner","at":null,"fAudio":"dune_runner","type":1,"level":4,"gems":20,"revision":0,)"
        R"("lyric":0,"ca":0,"dif":1,"ssid":11,"so2":-97}]}})";
    // Also the season cached by the constructor, so three of the kinds below are answered with
    // what the device already has. Its rows agree with themselves: 300 + 200 + 100 gives the tt of
    // 600, and the row of "me" matches myRecord and completion.
    static inline const std::string SEASON =
        R"({"result":{"song1":{"sId":"far_side_e","fAudio":"far_side"},"song2":{"sId":"glass_tide_e","fAudio":)"
        R"("glass_tide"},"song3":{"sId":"ember_waltz_e","fAudio":"ember_waltz"},"season":9,"sm":873,)"
        R"("timeLeft":273000,"records":[{"user":{"objectId":"other","dName":"Other"},"ss":9,"s1":300,"s2":200,)"
        R"("s3":100,"tt":600,"cp":100100},{"user":{"objectId":"me"},"ss":9,"s1":50,"s2":0,"s3":0,"tt":50,"cp":45}],)"
        R"("myRecord":{"score1":50,"score2":0,"score3":0},"isCurrent":true,"isOldRecordClaimed":false,)"
        R"("completion":45}})";

    // A call, and its real answer. Sending it gives what tells, once the answer is in, whether the answer was taken.
    struct Kind {
        // The name in the request's path, which need not be that of the client method:
        // getChallengeRecordBySeason is served under getChallengeDataWithRecordBySeason.
        const char* function;
        std::string answer;
        // The check it returns is for one use after the answers are in, since it may hold
        // expectations of its own or press a dialog's button.
        std::function<std::function<bool()>()> send;
    };

    // The entry for updateUserData must stay first, because the second test takes it by front().
    // The table belongs to each fixture object rather than to the class, as the signup entry
    // captures this.
    const std::vector<Kind> kinds{
        {"updateUserData", USER,
         [] {
             // The 5 gems stay pending until an answer to the update is taken, so a pending count
             // of 0 tells that it was.
             GemHelper::update(5);
             return [] { return prefs::getInt("ATTL_gems") == 0; };
         }},
        {"getSongLeaderboardGlobalHop",
         R"({"result":[)" + ROW + R"(,{"user":{"objectId":"other"},"songId":"far_side_n","score":90}]})",
         [] {
             // Shared between the callback, which writes it when the answer comes, and the check,
             // which reads it later. Both outlive this lambda's own locals.
             auto rows = std::make_shared<std::vector<SongRecord>>();
             ParseClient::getSongLeaderboardGlobal("far_side_n", GameMode::Hop,
                                                   [rows](auto given, bool) { *rows = given; });
             return [rows] {
                 const auto cached = LeaderboardHelper::getCachedSongLeaderboardGlobal("far_side_n", GameMode::Hop);
                 // No rows means the answer was refused, and then the cache may hold older rows.
                 // Otherwise the cache and the callback must have got the same ones.
                 EXPECT_TRUE(rows->empty() || json::write(cached) == json::write(*rows))
                     << "the rows shown are the rows kept";
                 return !rows->empty();
             };
         }},
        {"updateSongRecord", "{\"result\":" + ROW + "}",
         [] {
             // Beats the 70 that the constructor recorded. The record stays pending until its
             // answer is taken.
             ParseClient::updateSongRecord("far_side_n", GameMode::Normal, 75, 2);
             return [] { return ATTLHelper::getATTLRecords(GameMode::Normal).empty(); };
         }},
        {"getSongListV3", SONGS,
         [] {
             ParseClient::getSongListFromServer();
             // The capture is made before the answer comes, so it holds the old list. An answer
             // that leaves the very same text therefore counts as not taken, which fits the demand
             // that the store be unchanged.
             return [cached = prefs::getString("raw_data_cloud_song_v3")] {
                 return prefs::getString("raw_data_cloud_song_v3") != cached;
             };
         }},
        {"getChallengeTimeLeft", R"({"result":{"timeLeft":273000,"season":9}})",
         [] {
             auto given = std::make_shared<std::optional<ChallengeTimeLeft>>();
             ParseClient::getChallengeTimeLeft([given](auto answer) { *given = answer; });
             return [given] { return given->has_value(); };
         }},
        {"getChallengeDataOldBeforeNew", SEASON,
         [] {
             auto given = std::make_shared<std::optional<ChallengeData>>();
             ParseClient::getChallengeDataOldBeforeNew([given](auto answer) { *given = answer; });
             return [given] {
                 // A damaged season may be withheld, but one that reaches the caller must have a
                 // number and be whole.
                 EXPECT_TRUE(!*given || ((*given)->season != 0 && (*given)->isWhole()));
                 return given->has_value();
             };
         }},
        {"signup",
         R"({"result":{"code":202,"user":{"objectId":"me","dName":"Me","pId":"GG","pUid":"1","gems":90,)"
         R"("mb":2,"xp":1200,"planet":4,"road":2,"theme":"Theme2","cc":"de","vsi":1,"pPlanets":[4],)"
         R"("pRoads":[2],"pThemes":["Theme2"],"pSongs":["far_side_h"]}}})",
         [this] {
             auto code = std::make_shared<int>(0);
             const web::Fields form{{"displayName", "Zoë"}, {"providerId", "GG"}, {"providerUid", "1"}};
             ParseClient::signup(form, [code](int given) { *code = given; });
             return [this, code] {
                 // The player's consent, given while the check is asked and so after the answers
                 // are in. What the takeover does to the totals is then judged by
                 // expectSanePlayer.
                 if (*code == ParseClient::CODE_USER_EXISTED && screens.dialog.button2Action) {
                     screens.dialog.button2Action();  // takes it over
                 }
                 return *code != ParseClient::CODE_PARSE_CLOUD_ERROR;
             };
         }},
        {"setClaimedToRecord", SEASON,
         [] {
             auto given = std::make_shared<std::optional<ChallengeData>>();
             ParseClient::setClaimedToRecord(9, ChallengeHelper::listChallengePrize[0],
                                             [given](auto answer) { *given = answer; });
             return [given] { return given->has_value(); };
         }},
        {"getChallengeDataWithRecordBySeason", SEASON,
         [] {
             auto given = std::make_shared<std::optional<ChallengeData>>();
             ParseClient::getChallengeRecordBySeason(9, [given](auto answer) { *given = answer; });
             return [given] { return given->has_value(); };
         }},
        {"updateChallengeRecordAndGetLeaderboard",
         R"({"result":{"myRecord":{"ss":9,"s1":500,"s2":0,"s3":0,"tt":500,"cp":45},"records":[{"user":)"
         R"({"objectId":"me"},"ss":9,"s1":500,"s2":0,"s3":0,"tt":500,"cp":45}]}})",
         [] {
             ParseClient::updateChallengeRecord(9, 500, 0, 0, 45);
             return [] { return !ATTLHelper::getATTLChallengeRecord(); };
         }},
    };

    // Serves the body as it stands, unlike the base's answer, which wraps its text in a result.
    // The damage can thus reach the wrapper too.
    void answer(const Kind& kind, const std::string& body) {
        peer.serve(std::string("/functions/") + kind.function, {body});
    }

    // Commits first and then reads the database file itself, so the comparison is of what is
    // stored and not only of what is in memory.
    static prefs::Values stored() {
        prefs::commit();
        return prefs::Database(files::dataFolder() / "prefs.db").readAll();
    }

    static void expectSanePlayer(int seed) {
        EXPECT_GE(GemHelper::gems(), 0) << "seed " << seed;
        EXPECT_GE(MagicBoxHelper::magicBoxes(), 0) << "seed " << seed;
        EXPECT_GE(LevelHelper::getCurrentXp(), 0) << "seed " << seed;
        // Infinity would pass the lower bound alone, hence the test for a finite level.
        EXPECT_TRUE(std::isfinite(LevelHelper::level()) && LevelHelper::level() >= 1) << "seed " << seed;
        for (GameMode mode : ALL_GAME_MODES) {
            EXPECT_GE(GameProgress::getSongScore("far_side_n", mode), 0) << "seed " << seed;
        }
        for (const SongRef& song : SongData::listSong()) EXPECT_FALSE(song->id.empty()) << "seed " << seed;
    }
};

TEST_F(MutatedAnswers, AreRefusedLeavingAllAsItWasOrLeaveTheDeviceSane) {
    int refused = 0;
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        // Goes round the ten kinds, so seeds 3 and 13 both damage getSongListV3. The seed fixes
        // both kind and damage, and a failure can be repeated from its number.
        const Kind& kind = kinds[seed % kinds.size()];
        answer(kind, mutate.json(kind.answer));
        const auto isTaken = kind.send();
        // Taken after sending but before any answer, so that what the call itself left pending
        // belongs to the state a refusal must preserve.
        const prefs::Values before = stored();
        answerEverything();
        // Asked once per seed, and before the real answer below could change what it looks at.
        if (!isTaken()) {
            ++refused;
            EXPECT_TRUE(stored() == before) << kind.function << ", seed " << seed;
        }
        expectSanePlayer(seed);
        answer(kind, kind.answer);  // settles what the damaged answer left pending
        kind.send();
        answerEverything();
    }
    // The two bounds keep the test from passing emptily: some damage must be refused, and some
    // must get through to the checks of a sane player.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Mutator::count());
}

TEST_F(MutatedAnswers, FoundAnswersLeaveNoTotalBelowZero) {
    // The second body holds the lowest 32-bit and 64-bit values, from which even a small
    // subtraction would overflow.
    const char* found[] = {
        R"({"result":{"user":{"objectId":"me","gems":-302122,"mb":-548633,"xp":-1}}})",
        R"({"result":{"user":{"objectId":"me","gems":-2147483648,"mb":-2147483648,"xp":-9223372036854775808}}})",
    };
    for (const char* body : found) {
        answer(kinds.front(), body);
        kinds.front().send();
        answerEverything();
        // Exactly 0, not merely no less: the total is raised to the floor, and the 5 gems just
        // sent do not show on top.
        EXPECT_EQ(GemHelper::gems(), 0) << body;
        EXPECT_EQ(MagicBoxHelper::magicBoxes(), 0) << body;
        EXPECT_EQ(LevelHelper::getCurrentXp(), 0) << body;
    }
}

}  // namespace
