// The player's stored state with one value damaged, read as a relaunch reads it: the player's state, settings,
// caches and the pending-sync store.
#include <cmath>

#include "app/init_script.h"
#include "core/fb_remote_config_helper.h"
#include "core/game_setting.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/prefs_database.h"
#include "music/song_helper.h"
#include "online/challenge/challenge_helper.h"
#include "online/leaderboard_helper.h"
#include "online/online_stage.h"
#include "services/ad_limiter.h"
#include "state/daily_reward_helper.h"
#include "state/game_progress.h"
#include "state/vip_helper.h"
#include "support/mutator.h"

namespace {

// Fills the store through the game's own helpers and keeps a copy of it in saved. The tests put
// that copy back, damage one value, call relaunch() and compare what the helpers then report.
// Several numbers set in the constructor, such as 40 gems and a latency of 0.3, are expected again
// by the last test.
class MutatedPrefs : public ScriptedStage {
public:
    // A signed-in player who has done a little of everything, with uploads that have not gone through yet.
    MutatedPrefs() {
        prefs::open();
        signIn();
        // The name is not plain ASCII, so the stored text has characters of several bytes for the
        // damage to fall on.
        ClientUser::main().displayName = "Zoë";
        ClientUser::main().country = "de";
        ClientUser::saveMainUser();
        GemHelper::update(40);
        LevelHelper::updateXp(5000);
        // More than a 32-bit integer can hold, whose limit is 2,147,483,647.
        LevelHelper::setXpToLocal(5'000'000'000);
        MagicBoxHelper::updateToATTL(2);
        PlanetHelper::setOwnedAndSetCurrent(4);
        RoadHelper::setOwnedAndSetCurrent(2);
        ThemeHelper::setOwnedAndSetCurrent("Theme2");
        VIPHelper::setVipSticker(1);
        // One song has records in two modes, so damage to one mode's record can be told from
        // damage to the other's.
        GameProgress::setSongRecord("far_side_n", GameMode::Normal, 70, 2);
        GameProgress::setSongRecord("far_side_n", GameMode::Hop, 30, 1);
        GameModeHelper::setUnlockMode(GameMode::Hop, "far_side_n");
        SongHelper::setUnlocked("far_side_h");
        SongHelper::addToFavorite("far_side_n");
        SongHelper::addToFavorite("glass_tide_e");
        SongHelper::setLastDifficultyCategory(1);
        GameSetting::setSoundSetting(false);
        GameSetting::setMusicLatency(0.3f);
        DailyRewardHelper::setClaimedX1(2);
        AdLimiter::countAd(AdLimiter::AdType::Gems);
        SongData::cacheCloudSongsV3(
            R"({"result":{"songs":[{"sId":"far_side_e","title":"Far Side","at":"Kite Engine","fAudio":"far_side",)"
            R"("type":0,"level":-5,"gems":0,"revision":-97,"lyric":0,"ca":0,"dif":0,"ssid":10,"so2":-97}]}})");
        prefs::setString(  // the form in which a leaderboard was kept before
            "song_leaderboard_globalfar_side_nNormal",
            R"({"result":[{"user":{"objectId":"me","dName":"Zoë"},"songId":"far_side_n","score":80,"stars":2}]})");
        LeaderboardHelper::cacheSongLeaderboardGlobal(
            "far_side_n", GameMode::Hop,
            {{.user = {.objectId = "me", .dName = "Zoë"}, .songId = "far_side_n", .score = 80}});
        ChallengeHelper::syncChallengeCaches(9);
        // Season 9 is cached as the current one and season 8 as the old one, so both caches have
        // something to damage.
        ChallengeHelper::cacheChallengeDataWithRecord(season(9));
        ChallengeHelper::cacheOldChallengeData(season(8));
        ChallengeHelper::cacheRemainingTimeSeconds(273);
        ATTLHelper::setATTLChallengeRecord(ChallengeRecord{.ss = 9, .s1 = 50, .tt = 50, .cp = 45});
        prefs::setString("device_songs", R"([{"id":"device_0cc175b9c0f1b6a831c399e269772661","title":"Zwölf",)"
                                         R"("artist":"","path":"L2hvbWUvesOpL011c2ljL3p3w7ZsZi5tcDM="}])");
        config::set("remoteConfig.url", peer.url("/values"));
        FBRemoteConfigHelper::installDefaultConfigs();
        // Written straight into the store, in the place of values from an earlier fetch.
        prefs::setString("remote_config", R"({"interval_show_ad_seconds":45,"parse_cloud_url":")" + peer.url() +
                                              R"(","first_theme":"Theme2","first_playing_mode":"zigzag",)"
                                              R"("rolling_speed_floating":2,"songlist_sorting_order_rule":1})");
        finishWebRequests();  // the backend answers nothing, so every change stays pending
        prefs::commit();
        saved = prefs::Database(files::dataFolder() / "prefs.db").readAll();
    }

    // Only season 9 is marked as current, so season(8) gives a challenge that is over.
    static ChallengeData season(int number) {
        return {.song1 = Song{.sId = "far_side_e", .fAudio = "far_side"},
                .song2 = Song{.sId = "glass_tide_e", .fAudio = "glass_tide"},
                .song3 = Song{.sId = "ember_waltz_e", .fAudio = "ember_waltz"},
                .season = number,
                .myRecord = MyRecord{50, 0, 0},
                .isCurrent = number == 9,
                .completion = 45};
    }

    // Draws one of four kinds of damage: an integer, a real number, garbage text, or a form made
    // from the value's own type. The first three disregard the type that was stored, so a key that
    // held text may come back holding a number.
    static prefs::Value damaged(Mutator& mutate, const prefs::Value& value) {
        switch (mutate.below(4)) {
            case 0: return static_cast<int>(mutate.extremeInteger());
            case 1: {
                // NaN is the awkward one: it is neither below nor above any limit, so a plain
                // range check can let it through.
                constexpr float odd[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f};
                return mutate.chance(0.5) ? odd[mutate.below(std::size(odd))]
                                          : static_cast<float>(mutate.extremeReal());
            }
            case 2: return mutate.garbageText();
            default:
                // Text goes through the JSON mutator, as many of the stored texts are JSON. A
                // number becomes a number written as text, so the key changes its type.
                if (const auto* text = std::get_if<std::string>(&value)) return mutate.json(*text);
                return std::to_string(mutate.extremeInteger());
        }
    }

    // The value holds one type at a time, so one branch runs and the key gets back the type it was
    // saved with.
    static void store(const std::string& key, const prefs::Value& value) {
        if (const auto* number = std::get_if<int>(&value)) prefs::setInt(key, *number);
        if (const auto* real = std::get_if<float>(&value)) prefs::setFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) prefs::setString(key, *text);
    }

    // Whether the store holds that value, of that type.
    static bool holds(const std::string& key, const prefs::Value& value) {
        // Asks twice with different defaults, to tell a stored value from a fallback. If the key
        // is gone and 1 was expected, the first call returns 1 and matches, but the second returns
        // 2 and does not.
        if (const auto* number = std::get_if<int>(&value)) {
            return prefs::getInt(key, 1) == *number && prefs::getInt(key, 2) == *number;
        }
        if (const auto* real = std::get_if<float>(&value)) {
            // Exact equality is right here, as the number was only stored and read back, not
            // calculated.
            return prefs::getFloat(key, 1) == *real && prefs::getFloat(key, 2) == *real;
        }
        const std::string text = std::get<std::string>(value);
        return prefs::getString(key, "1") == text && prefs::getString(key, "2") == text;
    }

    // What the game reads at start-up, and then on the screens.
    static void relaunch() {
        // The process goes on between seeds, so these calls have to replace what the helpers still
        // hold from the seed before.
        InitScript::loadPlayerState();
        SongData::buildListSong();
        ClientUser::initMainUser();
        VIPHelper::initVipSticker();
        ThemeHelper::reinitWithRemoteConfig();
    }

    // Checks ranges rather than exact values, since it can't know which key was damaged. The seed
    // serves the messages only, and -1 marks the run without damage.
    static void expectSaneState(int seed) {
        const auto context = [seed] { return "seed " + std::to_string(seed); };
        EXPECT_GE(GemHelper::gems(), 0) << context();
        EXPECT_GE(MagicBoxHelper::magicBoxes(), 0) << context();
        EXPECT_TRUE(std::isfinite(LevelHelper::level()) && LevelHelper::level() >= 1) << context();
        EXPECT_TRUE(!PlanetHelper::isRandomPlanet(PlanetHelper::getCurrentPlanetInfo().id)) << context();
        EXPECT_NE(RoadHelper::getCurrentRoadFilePath(), "") << context();
        // Exactly one: none would mean a current theme that the list doesn't know, and two a theme
        // listed twice.
        EXPECT_TRUE(std::ranges::count(ThemeHelper::listTheme(), ThemeHelper::themeId(), &ThemeInfo::id) == 1)
            << context();
        const float speed = FBRemoteConfigHelper::getRollingSpeedFloating();
        // Infinity is above 0, so it has to be ruled out separately.
        EXPECT_TRUE(std::isfinite(speed) && speed > 0) << context();
        EXPECT_TRUE(web::isWebAddress(FBRemoteConfigHelper::getParseCloudUrl())) << context();
        const float latency = GameSetting::musicLatency();
        EXPECT_TRUE(latency >= 0 && latency <= 0.5f) << context() << ": " << latency;
        for (const SongRef& song : SongData::listSong()) {
            EXPECT_FALSE(song->id.empty()) << context();
            for (const std::string& path : {song->pathAudio, song->pathTrackData}) {
                // Paths have to stay relative and may not climb out of their folder, even when the
                // cached song list was damaged: "../x" and "/x" both fail.
                EXPECT_TRUE(path.find("..") == path.npos && !path.starts_with("/")) << context() << ": " << path;
            }
        }
        for (GameMode mode : ALL_GAME_MODES) {
            EXPECT_GE(GameProgress::getSongScore("far_side_n", mode), 0) << context();
            for (const SongRecordCompact& record : ATTLHelper::getATTLRecords(mode)) {
                // A record without a score should not be listed at all, and its stars have to lie
                // between 0 and 3.
                EXPECT_TRUE(record.score > 0 && record.stars >= 0 && record.stars <= 3) << context();
            }
        }
        const int shares = DailyRewardHelper::sharesLeftToday();
        EXPECT_TRUE(shares >= 0 && shares <= DailyRewardHelper::SHARES_A_DAY) << context();
        EXPECT_GE(DailyRewardHelper::getTodayDRPack().gems, 0) << context();
        EXPECT_GE(AdLimiter::getCountedAds(AdLimiter::AdType::Gems), 0) << context();
        for (const auto& cached :
             {ChallengeHelper::getCachedChallengeData(), ChallengeHelper::getCachedOldChallengeData()}) {
            // A cache that can't be read may come back empty, but a challenge that does come back
            // must be whole.
            EXPECT_TRUE(!cached || cached->isWhole()) << context();
        }
        const std::int64_t timeLeft = ChallengeHelper::getRemainingTimeSeconds();
        // The upper limit is ten years, 315,360,000 seconds, which catches a damaged time that
        // would otherwise count as a very long season.
        EXPECT_TRUE(timeLeft >= 0 && timeLeft <= 10LL * 365 * 24 * 3600) << context();
        // These results are dropped: the calls only have to get through the damaged caches without
        // throwing.
        LeaderboardHelper::getCachedSongLeaderboardGlobal("far_side_n", GameMode::Normal);
        ATTLHelper::getATTLPurchasedThemes();
        ATTLHelper::getATTLPurchasedPlanets();
        ATTLHelper::getATTLPurchasedSongs();
        ATTLHelper::getATTLChallengeRecord();
    }

    prefs::Values saved;
};

TEST_F(MutatedPrefs, ReadAsTheirDefaultOrASaneValueAndNothingElseIsLost) {
    // Guards the fixture: with only a few keys stored, the seeds would damage little of the
    // player's state.
    ASSERT_GT(saved.size(), 40u);
    // A first run on the intact store, so that a failure in the loop can be put down to the
    // damage.
    relaunch();
    expectSaneState(-1);
    // The entry in device_songs has to show up in the song list. If it were not read even when
    // intact, damaging it would prove nothing.
    ASSERT_EQ(std::ranges::count_if(SongData::listSong(), &SongData::isDeviceSong), 3);
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        // Clears keys that the seed before it added, so the store differs from saved in the one
        // damaged key.
        prefs::deleteAll();
        for (const auto& [key, value] : saved) store(key, value);
        auto chosen = saved.begin();
        // The draw has to stay below the number of keys, as the iterator is dereferenced next.
        std::advance(chosen, mutate.below(saved.size()));
        const std::string& key = chosen->first;
        store(key, damaged(mutate, chosen->second));

        relaunch();
        expectSaneState(seed);
        // A claim whose day can't be read is a streak lost.
        for (const auto& [other, value] : saved) {
            // The damaged key itself may be repaired, dropped or left, so it is not compared. The
            // others must still hold their value and type after the relaunch.
            if (other != key && !(key == "dr_claim_date" && other == "dr_last_reward_data")) {
                EXPECT_TRUE(holds(other, value)) << other << " after damage to " << key << ", seed " << seed;
            }
        }
    }
}

// Tries fixed values one at a time. Each has to change the reading of its own key alone, so every
// round also checks that the other readings keep the fixture's values.
TEST_F(MutatedPrefs, FoundValuesReadAsNone) {
    const std::string normal = gameModeName(GameMode::Normal);
    const std::string hop = gameModeName(GameMode::Hop);
    // Learns the default latency from the game by removing the stored one. The loop puts it back
    // from saved.
    prefs::deleteKey("music_latency");
    relaunch();
    const float defaultLatency = GameSetting::musicLatency();
    const std::pair<std::string, prefs::Value> found[] = {
        {"gems", INT_MIN},
        {"magic_boxes", -1},
        {"music_latency", NAN},
        {"music_latency", INFINITY},
        {"music_latency", 1e30f},
        {"music_latency_lead", NAN},
        {"song_scorefar_side_n" + normal, -1},
        {"ATTL_record_starsfar_side_n" + hop, 1'000'000},
        {"counted_adGems", -578241},
        {"challenge_remaining_time_client", "0027-03-01T12:00:00"},
    };
    for (const auto& [key, value] : found) {
        // A misspelt key could pass unnoticed: for music_latency_lead every reading below is
        // expected to stay as it was, which is also what damage to a key nobody reads would give.
        ASSERT_TRUE(saved.contains(key)) << key;
        // Overwriting every saved key also repairs the one that the round before it damaged.
        for (const auto& [other, kept] : saved) store(other, kept);
        store(key, value);
        relaunch();
        EXPECT_EQ(GemHelper::gems(), key == "gems" ? 0 : 40) << key;
        EXPECT_EQ(MagicBoxHelper::magicBoxes(), key == "magic_boxes" ? 0 : 3) << key;
        // NaN, infinity and 1e30 all have to give the default, not the nearest end of the range.
        EXPECT_EQ(GameSetting::musicLatency(), key == "music_latency" ? defaultLatency : 0.3f) << key;
        EXPECT_EQ(GameProgress::getSongScore("far_side_n", GameMode::Normal), key.starts_with("song") ? 0 : 70) << key;
        // Too many stars are cut down rather than dropped with their record: 1,000,000 reads as 3.
        // at(0) throws if the record is gone.
        EXPECT_EQ(ATTLHelper::getATTLRecords(GameMode::Hop).at(0).stars, key.starts_with("ATTL") ? 3 : 1) << key;
        EXPECT_EQ(AdLimiter::getCountedAds(AdLimiter::AdType::Gems), key.starts_with("counted") ? 0 : 1) << key;
        // The damaged value is text that looks like a date, and it has to read as no time left
        // instead of 273 seconds.
        EXPECT_EQ(ChallengeHelper::getRemainingTimeSeconds(), key.starts_with("challenge") ? 0 : 273) << key;
    }
}

}  // namespace
