/*
 * Goes through the play scenes one by one and reports what each costs to load, to run and to draw.
 * openScene() times the way into a scene, and the test then lets the bot play on in the same
 * process to measure ordinary frames.
 */
#include "bench/bench.h"
#include "play/rolling_run.h"

namespace {

struct PlayScene {
    const char* theme;
    const char* mode;
};

// Not every pairing is here: Theme5 has no Hop, and PlanetRush comes with Rush only.
constexpr PlayScene PLAY_SCENES[] = {
    {"Theme1", "Normal"}, {"Theme1", "ZigZag"}, {"Theme1", "Hop"},    {"Theme2", "Normal"}, {"Theme2", "ZigZag"},
    {"Theme2", "Hop"},    {"Theme3", "Normal"}, {"Theme3", "ZigZag"}, {"Theme3", "Hop"},    {"Theme4", "Normal"},
    {"Theme4", "ZigZag"}, {"Theme4", "Hop"},    {"Theme5", "Normal"}, {"Theme5", "ZigZag"}, {"Rush", "PlanetRush"},
};

class WorldsBench : public RollingRun {
public:
    static constexpr const char* SONG = "far_side_h";

    // From another world, so that the song is loaded and this world's pictures are not.
    double openScene(const PlayScene& scene) {
        // Theme1 is entered from Theme2 and the others from Theme1. The std::string makes the
        // comparison one of text; two const char* would compare addresses.
        game.play("run {} Normal {}; measure 0.1", SONG, scene.theme == std::string("Theme1") ? "Theme2" : "Theme1");
        const Meter meter;
        game.play("run {} {} {}", SONG, scene.mode, scene.theme);
        // Read before the next command, whose round trip is not part of the loading. Only the
        // drawing time it reports is added.
        const double building = meter.milliseconds();
        return building + double(game.play("measure 0")["drawMs"]["max"]);
    }
};

TEST_F(WorldsBench, LoadingAndAFrameOfEveryPlayScene) {
    for (const PlayScene& scene : PLAY_SCENES) {
        const std::string name = fmt::format("{} {}: ", scene.theme, scene.mode);
        report(name + "loading, with the first frame", openScene(scene), "ms", 100);

        // Longer than the time between two switches of the background.
        const auto frame = game.play("bot on; until note 40 60; measure 0.5; measure 8");
        // Dividing by the time of one layer makes the figure depend less on the machine: 3 ms of
        // drawing at 0.5 ms a layer is 6 layers.
        const double layers = double(frame["drawMs"]["median"]) / double(frame["layerMs"]["median"]);
        report(name + "logic, median", frame["logicMs"]["median"], "ms", 0.25);
        report(name + "logic, p99", frame["logicMs"]["p99"], "ms", 1);
        // A refresh at 144 Hz is 6.9 ms, and drawing needs most of it.
        report(name + "logic, worst", frame["logicMs"]["max"], "ms", 2);
        report(name + "allocations, median", frame["allocations"]["median"], "", 0);
        report(name + "draw calls, most", frame["drawCalls"]["max"], "", 60);
        report(name + "drawing", layers, "layers", 10);
        // The next scene then starts in a new process, with none of this one's pictures loaded.
        game.quit();
    }
}

}  // namespace
