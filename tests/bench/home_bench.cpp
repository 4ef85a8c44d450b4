/*
 * Reports what the home screen costs to open and to scroll, with a short catalogue and a very long
 * one. catalogueOf() makes up the songs, which are stored as a pref before the game starts, so no
 * server takes part. The second pass is judged partly by the first, since a longer list should not
 * need more drawing.
 */
#include "bench/bench.h"
#include "support/driven_game.h"

namespace {

using Json = DrivenGame::Json;

// All on the first tab, open, and with the covers and the first chart of the built-in songs.
std::string catalogueOf(int count) {
    constexpr std::array STEMS{"paper_comet", "glass_tide",    "night_ferry",  "ember_waltz",
                               "far_side",    "mountain_king", "neon_orchard", "lantern_jig"};
    Json songs = Json::array();
    for (int i = 0; i < count; ++i) {
        songs.push_back({{"sId", i == 0 ? "paper_comet_e" : fmt::format("song{}_e", i)},
                         {"title", fmt::format("Song number {}", i)},
                         {"at", "Some Artist"},
                         {"fAudio", STEMS[size_t(i) % STEMS.size()]},
                         {"revision", -97}});
    }
    return Json{{"result", {{"songs", songs}}}}.dump();
}

TEST(HomeBench, ThirtySongsAndAThousand) {
    // The budget for thirty songs. After that pass it becomes the number measured, which is then
    // the budget for a thousand.
    double drawCallsOfThirty = 60;
    for (const int count : {30, 1000}) {
        DrivenGame game;
        // Makes this a later launch, which goes home and not to the tutorial.
        game.setPref("num_sessions", 1);
        game.setPref("raw_data_cloud_song_v3", catalogueOf(count));
        const std::string name = fmt::format("home, {} songs: ", count);

        // A later launch goes home after about 1.5 seconds. The commands cover the time up to 1.8,
        // so the opening falls within a measurement.
        const Json opening = game.play("wait 1.2; measure 0.1; measure 0.5");
        ASSERT_EQ(game.state()["scene"], "Songbook");
        // The two maxima may come from different frames, so the sum can only overstate the worst
        // one.
        const double openingMs = double(opening["logicMs"]["max"]) + double(opening["drawMs"]["max"]);
        report(name + "opens and is drawn", openingMs, "ms", count == 30 ? 100 : 300);

        std::vector<double> medians;
        std::vector<double> peaks;
        double drawCalls = 0;
        for (int fling = 0; fling < 8; ++fling) {
            // Every fourth fling goes back: of eight, six drag from 1100 to 300 and two the other
            // way.
            const auto [from, to] = fling % 4 == 3 ? std::pair(300, 1100) : std::pair(1100, 300);
            const Json frames = game.play("drag 250 {} 250 {} 0.25; measure 1", from, to);
            medians.push_back(frames["logicMs"]["median"]);
            peaks.push_back(frames["logicMs"]["max"]);
            drawCalls = std::max(drawCalls, double(frames["drawCalls"]["max"]));
        }
        report(name + "scrolling, logic, median", Percentiles::of(medians).median, "ms", 1);
        // The median of the eight peaks, so one unlucky fling does not decide the figure.
        report(name + "scrolling, logic, a fling's worst frame", Percentiles::of(peaks).median, "ms", 1);
        report(name + "scrolling, draw calls, most", drawCalls, "", drawCallsOfThirty);
        drawCallsOfThirty = drawCalls;
    }
}

}  // namespace
