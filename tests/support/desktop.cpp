/*
 * Starts an X server, runs the program on it and works its window through xdotool. The constructor
 * learns the display's name, which launch and xdotool pass on to what they start. launch also
 * finds the window, which click and pressKey need, so it has to come first.
 */
#include "support/desktop.h"

#include <csignal>
#include <fstream>
#include <thread>

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1200x1600x24", "-nolisten", "tcp", "-noreset"}) {
    // With -displayfd 1 the server picks a free display number itself and prints it once it is
    // ready, so this line is also the wait for its start.
    const auto number = server_.readLine();
    if (!number) throw std::runtime_error("Xvfb did not start");
    display_ = "DISPLAY=:" + *number;
}

Desktop::~Desktop() {
    // The game goes first, while its display still exists.
    game_.reset();
    server_.signal(SIGTERM);
    server_.finish();
}

Process& Desktop::launch(const DrivenGame& player, const std::vector<std::string>& environment) {
    std::ofstream(player.folder / "config.json") << player.config;
    std::vector<std::string> variables{display_, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "LC_ALL=C.UTF-8"};
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<std::string> command{program, "--data", player.dataFolder(), "--config", player.folder / "config.json"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The shell takes the program as $0 and its arguments as $@. Because of exec the program
    // replaces the shell, so signals and the exit status are its own.
    if (logsToOutput) command.insert(command.begin(), {"sh", "-c", R"(exec "$0" "$@" 2>&1)"});
    game_.emplace(command, variables);
    const bool opened = eventually([this] {
        // The answer stays empty until a visible window has exactly this title.
        window_ = xdotool({"search", "--onlyvisible", "--name", "^Zumbrel$"});
        return !window_.empty();
    });
    if (!opened) throw std::runtime_error("The game opened no window");
    return *game_;
}

void Desktop::click(int x, int y) {
    xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
}

void Desktop::pressKey(const std::string& name) {
    xdotool({"windowfocus", window_, "key", name});
}

std::string Desktop::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {display_});
    const auto line = tool.readLine();
    tool.finish();
    return line.value_or("");
}

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!holds()) {
        // The clock is read only after a failed try, so the condition is asked at least once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}
