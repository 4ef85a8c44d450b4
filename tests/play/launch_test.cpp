/*
 * Starts the game as a player would and checks that it either comes up or says in one line why it
 * can't. Failed starts go through launchHeadless(), which collects the output and the exit status;
 * starts on a display go through Desktop, and the stored play_count then tells that the tutorial
 * has begun. Two tests use the driver instead, to start a run at awkward moments and to give it
 * faulty commands.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <thread>

#include "support/desktop.h"

namespace {

struct Outcome {
    int status;
    std::vector<std::string> lines;
};

// Runs the real program with no display unless the environment names one, and gathers what it prints on both streams.
Outcome launchHeadless(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
    // The shell takes the program as $0 and its arguments as $@. With exec the game replaces the
    // shell, so the status is the game's own, and 2>&1 puts both streams into the one that is
    // read.
    std::vector<std::string> command{"sh", "-c", R"(unset WAYLAND_DISPLAY; exec "$0" "$@" 2>&1)",
                                     builtProgram("zumbrel")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The caller's variables are added after this one, so that a display it names comes later than
    // the empty entry.
    std::vector<std::string> variables{"DISPLAY="};
    variables.insert(variables.end(), environment.begin(), environment.end());
    Process program(command, variables);
    std::vector<std::string> lines;
    while (const auto line = program.readLine()) lines.push_back(*line);
    // The output has been read to its end by now, so the program can't be stuck on a full pipe
    // while its status is awaited.
    return {program.finish(), lines};
}

TEST(Launch, WhatCannotStartSaysWhyInOneLine) {
    DrivenGame running;
    // Gets the game going, so that its data folder is in use when a later case tries to share it.
    running.play("wait 0");
    const TempFolder folder;
    std::ofstream(folder / "broken.json") << "{ \"backend\": ";

    // 1,048,576 spaces and then a valid object: nothing but the size gives a reason to refuse it.
    std::ofstream(folder / "large.json") << std::string(1 << 20, ' ') << "{}";
    // A pipe that nobody writes to would block a plain open for reading, so the kind of file has
    // to be found out first.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);

    struct Case {
        std::vector<std::string> arguments;
        std::string cause;
        std::vector<std::string> environment;
    };
    // The order matters: the cases with a configuration expect that the data folder doesn't exist
    // yet, and the last ones, which get past that step, may create it.
    const Case cases[] = {
        {{"--data", folder / "data", "--config", folder / "broken.json"}, "broken.json"},
        {{"--data", folder / "data", "--config", folder / "missing.json"}, "missing.json: no such file"},
        {{"--data", folder / "data", "--config", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--data", folder / "data", "--config", folder / "pipe.json"}, "pipe.json: not a regular file"},
        {{"--data", folder / "data", "--config", folder / "large.json"}, "large.json: larger than"},
        {{"--data", running.dataFolder()}, "already"},
        {{"--data", folder / "data"}, "display"},
        {{"--data", folder / "data"}, "display", {"SDL_VIDEODRIVER="}},
    };
    for (const auto& [arguments, cause, environment] : cases) {
        const Outcome outcome = launchHeadless(arguments, environment);
        EXPECT_EQ(outcome.status, 1) << cause;
        // The single line is read next, so any other count has to end the test here.
        ASSERT_EQ(outcome.lines.size(), 1u) << testing::PrintToString(outcome.lines);
        EXPECT_NE(outcome.lines[0].find(cause), std::string::npos) << outcome.lines[0];
        // A configuration is read before anything of the player's is opened.
        if (std::ranges::count(arguments, "--config")) {
            EXPECT_FALSE(std::filesystem::exists(folder / "data")) << cause;
        }
    }
    EXPECT_EQ(launchHeadless({"--version"}).lines, std::vector<std::string>{"Zumbrel " ZUMBREL_VERSION});
}

TEST(Launch, ADisplayWithoutOpenGlSaysSoInOneLine) {
    const Desktop desktop;
    const TempFolder folder;
    // The display is real, but the paths for the drivers lead nowhere, so the failure comes at
    // OpenGL and not at the window system.
    const Outcome outcome = launchHeadless(
        {"--data", folder / "data"},
        {desktop.display(), "SDL_VIDEODRIVER=x11", "LIBGL_DRIVERS_PATH=/none", "__EGL_VENDOR_LIBRARY_FILENAMES=/none"});
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.lines.size(), 1u) << testing::PrintToString(outcome.lines);
    EXPECT_NE(outcome.lines[0].find("OpenGL"), std::string::npos) << outcome.lines[0];
}

TEST(Launch, TheInstalledGamePlaysFromAnyPrefix) {
    const DrivenGame player;
    // The space is deliberate: the desktop entry has to quote the path, or the command would break
    // apart there.
    const auto prefix = player.folder / "a prefix";
    // The output is read and dropped until cmake closes it, and its status is checked before
    // anything installed is used.
    Process install({"cmake", "--install", builtProgram("."), "--prefix", prefix});
    while (install.readLine()) continue;
    ASSERT_EQ(install.finish(), 0);

    std::ifstream entry(prefix / "share/applications/zumbrel.desktop");
    const std::string text(std::istreambuf_iterator<char>(entry), {});
    EXPECT_NE(text.find(fmt::format("Exec=\"{}/bin/zumbrel\"", prefix.string())), std::string::npos) << text;

    // The tutorial counts as a play, and it opens only once its song has been found and decoded.
    Desktop desktop;
    desktop.program = prefix / "bin/zumbrel";
    desktop.launch(player);
    EXPECT_TRUE(eventually([&] { return player.pref("play_count") == 1; }));
}

TEST(Launch, WithoutASoundDeviceTheGamePlaysOnInSilence) {
    const DrivenGame player;
    Desktop desktop;
    // Leaves OpenAL Soft without a backend to open, as on a machine with no sound device.
    desktop.launch(player, {"ALSOFT_DRIVERS=none"});
    EXPECT_TRUE(eventually([&] { return player.pref("play_count") == 1; }));
}

TEST(Launch, TheDriverStartsARunWhateverIsGoingOn) {
    const char* moments[] = {
        "songs",                                              // the first frame of a first launch
        "wait 2.98",                                          // the tutorial's song is about to load
        "until scene Tutorial 9; ad interstitial; wait 0.5",  // under an ad
        "until scene Tutorial 9; wait 1; tap ButtonPause",    // the home screen is on its way
    };
    for (const char* moment : moments) {
        SCOPED_TRACE(moment);
        // A new game for each moment, since the times count from a first launch.
        DrivenGame game;
        game.play(moment);
        game.play("run dune_runner_e Normal Theme2; bot on; wait 15");
        const auto state = game.state();
        EXPECT_EQ(state["scene"], "Theme2");
        // Checked apart from the scene, as the tutorial's song, loading at that moment, could
        // otherwise end up in the new run.
        EXPECT_EQ(state["loadedSong"], "dune_runner_e");
        EXPECT_EQ(state["gameState"], "Playing");
        EXPECT_GT(state["score"], 0);
    }
}

TEST(Launch, TheDriverAnswersAMistakeAndGoesOn) {
    DrivenGame game;
    for (const char* mistake : {"dance", "wait", "wait soon", "key up", "until scene Nowhere 0.1"}) {
        EXPECT_EQ(game.attempt(mistake)["ok"], false) << mistake;
    }
    // 0.4 s of this wait and the 0.1 s that the failed `until` spent. The other mistakes must take
    // no game time at all.
    EXPECT_NEAR(game.play("wait 0.4; state")["time"], 0.5, 1e-6);
}

}  // namespace

TEST(Launch, AWindowMadeLargerThanItsDisplayIsSizedBack) {
    const DrivenGame player;
    Desktop desktop;
    desktop.launch(player);
    // Asks xdotool anew at each call and takes its NAME=number lines apart at the equals sign. A
    // missing value reads as 0, so a failed query gives 0 x 0 and eventually() tries again.
    const auto size = [&] {
        Process tool({"xdotool", "getwindowgeometry", "--shell", desktop.window()}, {desktop.display()});
        std::map<std::string, int> values;
        while (const auto line = tool.readLine()) {
            if (const auto equals = line->find('='); equals != std::string::npos)
                values[line->substr(0, equals)] = std::atoi(line->c_str() + equals + 1);
        }
        tool.finish();
        return std::pair(values["WIDTH"], values["HEIGHT"]);
    };
    desktop.xdotool({"windowsize", desktop.window(), "24000", "24000"});
    // Back within the test's display, 1200 x 1600, and the game goes on: the tutorial that it opens counts as a play.
    EXPECT_TRUE(eventually([&] { return size() == std::pair(1200, 1600); })) << size().first << " x " << size().second;
    // The size must also hold: a window that went back and forth between the two sizes could pass
    // the first check.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(size(), std::pair(1200, 1600));
    EXPECT_TRUE(eventually([&] { return player.pref("play_count") == 1; }));
}
