/*
 * Checks what reaches the two event services by reading back the entries they record. A service
 * hears nothing until its own start call has run, so the order of calls in the first test decides
 * which service gets which event. The other tests cover how counts are grouped and how large the
 * recording may grow.
 */
#include "engine/io/prefs.h"
#include "platform/hosted_services.h"
#include "services/analytic_helper.h"
#include "services/recorded_events.h"
#include "state/theme_helper.h"
#include "support/stage.h"

using Analytics = Stage;
using Events = std::vector<std::string>;

TEST_F(Analytics, EachServiceHearsOnlyOnceItIsReadyAndInItsOwnForm) {
    AnalyticHelper::logEventOpenMoreGames();
    // The event before this line reaches nobody. The next one reaches just this service, because
    // the other starts with checkDependencies, and for the same reason the property value "1" is
    // lost.
    appEvents::initialize();
    AnalyticHelper::logEventLevelUp();
    AnalyticHelper::setUserProperty("level", "1");
    hostedServices::checkDependencies();
    AnalyticHelper::setUserProperty("level", "2");
    ThemeHelper::initThemeId();
    run(2.9f);
    AnalyticHelper::logEventPlaySong("song", "Hop");
    AnalyticHelper::logEventSetMusicLatency(0.53f);
    // Latencies are cut to two decimals, not rounded: 0.259 becomes 0.25. The session time of 2.9
    // s is likewise reported as 2.
    AnalyticHelper::logEventSetMusicLatency(0.259f);

    EXPECT_EQ(recordedEvents("userProperty"), Events{R"(level {"value":"2"})"});
    EXPECT_EQ(recordedEvents(), (Events{R"(start_song {"songId":"song","gameMode":"Hop","theme":")" +
                                            ThemeHelper::themeId() + R"(","sessionTime":2})",
                                        R"(music_latency {"second":"0.53"})", R"(music_latency {"second":"0.25"})"}));
    EXPECT_EQ(recordedEvents("appEvents"),
              (Events{"level_up null", R"(start_song {"songId":"song","gameMode":"Hop","sessionTime":2})",
                      R"(music_latency {"second":0.53})", R"(music_latency {"second":0.25})"}));
}

TEST_F(Analytics, CountsFallIntoBuckets) {
    // A count falls to the highest bucket it has reached, and the two scales differ: 4 is session
    // level 3 but play level 2, and 49 is 10 and 20.
    const int cases[][3] = {{0, 0, 0}, {1, 0, 1},    {2, 2, 2},    {4, 3, 2},
                            {9, 5, 5}, {10, 10, 10}, {49, 10, 20}, {50, 10, 50}};
    for (const auto& [count, sessionLevel, playLevel] : cases) {
        prefs::setInt("num_sessions", count);
        prefs::setInt("play_count", count);
        EXPECT_EQ(AnalyticHelper::getSessionLevel(), sessionLevel) << count;
        EXPECT_EQ(AnalyticHelper::getPlayCountLevel(), playLevel) << count;
    }
}

TEST_F(Analytics, TheFileStaysWithinItsCap) {
    hostedServices::checkDependencies();
    // About 2 MB of names alone. The small event that follows must still be recorded, so reaching
    // the cap may not end the recording.
    for (int i = 0; i < 200; ++i) AnalyticHelper::logEventRateGame(std::string(10'000, 'x'));
    AnalyticHelper::logEventLevelUp();

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * telemetry::MAX_FILE_BYTES);
    EXPECT_EQ(recordedEvents().back(), "level_up null");
}
