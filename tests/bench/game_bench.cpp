/*
 * Drives the real program from outside and reports how long it takes to start and how much memory
 * it uses. Both tests send command strings through game.play() and read figures from the JSON that
 * comes back. Start-up time is sampled over several processes, whereas memory needs one process
 * that lives through all the runs.
 */
#include "bench/bench.h"
#include "play/rolling_run.h"
#include "support/peak_memory.h"

namespace {

using GameBench = RollingRun;

TEST_F(GameBench, FromProcessStartToTheFirstFrame) {
    std::vector<double> times;
    for (int launch = 0; launch < 5; ++launch) {
        const Meter meter;
        const double yardstick = game.play("measure 0")["layerMs"]["max"];
        // The time of the yardstick belongs to the measuring and not to the start, so it is taken
        // off.
        times.push_back(meter.milliseconds() - yardstick);
        // Ends the process, so that the next round starts a new one.
        game.quit();
    }
    report("from process start to the first frame", Percentiles::of(times).median, "ms", 300);
}

// Every round is the same ten runs, so whatever the first has not brought in is growth.
TEST_F(GameBench, MemoryOverFiftyRuns) {
    const std::pair<const char*, const char*> RUNS[] = {
        {"paper_comet_e", "Normal Theme1"}, {"glass_tide_n", "ZigZag Theme2"},    {"night_ferry_e", "Hop Theme3"},
        {"ember_waltz_n", "Heroic Theme4"}, {"far_side_h", "PlanetRush Theme1"},  {"lantern_jig_e", "Normal Theme3"},
        {"neon_orchard_h", "Hop Theme4"},   {"starlit_canon_n", "ZigZag Theme4"}, {"dune_runner_e", "Hop Theme2"},
        {"solar_flare_e", "Normal Theme2"},
    };
    const auto playRound = [&] {
        for (const auto& [song, world] : RUNS) {
            game.play("bot on; run {} {}; measure 0.1; wait 25; measure 0.1; bot off", song, world);
            game.play("raise PAUSE_GAME; wait 1; measure 0; tap ButtonExit; until scene Songbook 5; wait 1; measure 0");
            game.play("tap ButtonGroupShop; wait 1; measure 0; tap ButtonGroupSetting; wait 1; measure 0");
        }
        return game.play("memory");
    };
    // The first round only warms up. The growth is that of the five rounds after it, 5 * 10 = 50
    // runs.
    const double warmHeap = playRound()["heapMb"];
    DrivenGame::Json memory;
    for (int round = 0; round < 5; ++round) memory = playRound();

    Process emptyWindow({builtProgram("empty-window")});
    // Waits for the program's first line, so its memory is not read before it has got that far. It
    // must still be running when peakMegabytes() looks it up.
    ASSERT_TRUE(emptyWindow.readLine());
    report("peak memory above an empty window's", double(memory["peakMb"]) - peakMegabytes(emptyWindow.id()), "MB",
           150);
    report("growth of the heap over fifty runs", double(memory["heapMb"]) - warmHeap, "MB", 1);
}

}  // namespace
