#include <csignal>
#include <thread>

#include "bench/bench.h"
#include "engine/io/files.h"
#include "play/rolling_run.h"
#include "support/desktop.h"

namespace {

class RollingBench : public RollingRun {
public:
    DrivenGame::Json measureMidRun(std::string_view song, std::string_view mode, std::string_view theme) {
        return game.play("bot on; run {} {} {}; until note 40 60; measure 0.2; measure 5", song, mode, theme);
    }
};

TEST_F(RollingBench, TenTimesTheNotes) {
    std::map<int, double> logicMs{{500, INFINITY}, {5000, INFINITY}};  // the best of three, taken in turns
    for (const int notes : {500, 5000, 500, 5000, 500, 5000}) {
        installClickSong(game, ClickTrack::steady(0.4, 100));
        files::write(game.dataFolder() / "TrackData/clicks.bytes", ClickTrack::steady(0.4, notes).beatFile());
        const double median = measureMidRun("clicks", "Normal", "Theme1")["logicMs"]["median"];
        logicMs[notes] = std::min(logicMs[notes], median);
        game.quit();
    }
    report("a frame's logic with 5,000 notes against 500", logicMs[5000] / logicMs[500], "times", 1.1);
}

// For each star or gem that is heard between two clicks a second apart, the time since the first of them.
std::vector<double> pickUpsAfterClicks(const std::filesystem::path& mix) {
    std::vector<double> delays;
    std::optional<double> click;
    for (const double onset : clickTimes(mix)) {
        if (std::abs(clickPitch(mix, onset) - ClickTrack::toneHz) < 30) {
            click = onset;
        } else if (click && onset - *click > 0.1) {
            delays.push_back(onset - *std::exchange(click, std::nullopt));
        }
    }
    return delays;
}

// The real program plays its tutorial to a click track. Pick-ups lie at one place between two notes, so their sounds
// tell where the runner is against the music: the first star comes before the stall, the second after it.
TEST(RollingStallBench, TheRealProgramThroughAStall) {
    using namespace std::chrono_literals;
    DrivenGame player;
    const auto mix = player.folder / "mix.wav";
    installClickSong(player, ClickTrack::steady(1, 20));
    player.setPref("sound", 1);
    player.setPref("perfect_counter", 0);
    files::write(
        player.folder / "alsoft.conf",
        fmt::format("[general]\nsample-type=int16\nchannels=stereo\nperiod_size=128\n[wave]\nfile={}\n", mix.string()));

    Desktop desktop;
    Process& game =
        desktop.launch(player, {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + (player.folder / "alsoft.conf").string()});
    // An effect is heard up to a drawn frame and a mixing period late: a small window and a short period keep that low.
    desktop.xdotool({"windowsize", desktop.window(), "180", "320"});
    ASSERT_TRUE(eventually([&] {
        desktop.click(90, 220);
        std::this_thread::sleep_for(500ms);
        return !pickUpsAfterClicks(mix).empty();
    }));
    game.signal(SIGSTOP);
    std::this_thread::sleep_for(300ms);
    game.signal(SIGCONT);
    const size_t heardBefore = pickUpsAfterClicks(mix).size();
    std::this_thread::sleep_for(7s);

    const std::vector<double> delays = pickUpsAfterClicks(mix);
    ASSERT_GT(delays.size(), heardBefore);
    report("track against music after a 300 ms stall", std::abs(delays.back() - delays.front()) * 1000, "ms", 25);
}

}  // namespace
