// Plays the whole game by commands, one a line, on a clock that it steps itself.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

class Window;

using Answer = nlohmann::ordered_json;

/// A command fails by throwing this.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What follows a command's name. Asking for what is not there fails the command.
class Arguments {
public:
    explicit Arguments(std::string line) : rest_(std::move(line)) {}

    bool isEmpty() const { return rest_.find_first_not_of(' ') == rest_.npos; }
    bool isNumberNext() const;
    std::string word();
    double number();
    /// The remainder of the line, spaces included.
    std::string rest();

private:
    std::string rest_;
};

class Driver {
public:
    /// Gives the fields of its answer, or `{}`.
    using Command = std::function<Answer(Arguments&)>;

    explicit Driver(Window& window) : window_(window) {}

    void addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
    /// Adds fields to what `state` answers and `until` watches.
    void addState(std::function<void(Answer&)> describe) { describers_.push_back(std::move(describe)); }
    /// For a player that acts by itself: called before each frame, outside what `measure` counts.
    void beforeEachFrame(std::function<void()> act) { actors_.push_back(std::move(act)); }

    Answer execute(const std::string& line);
    Answer state() const;
    Window& window() const { return window_; }

    /// From `--refresh`: the driver is then a display of that many refreshes a second, with a clock of its own.
    void setRefreshRate(double hz) { refreshRate_ = hz; }
    bool hasDisplay() const { return refreshRate_ > 0; }
    double refreshRate() const { return refreshRate_; }
    /// One refresh: the clock moves on by one period, the frames that fall due run, and the picture is drawn. Gives the
    /// clock's time less the game time of what was drawn, in seconds. `runFrame` runs one frame, `draw` draws.
    double refresh(const std::function<void()>& runFrame, const std::function<void()>& draw);
    /// Draws again what the latest refresh showed.
    void redrawLatestRefresh(const std::function<void()>& draw) const;

    void runFrames(int count = 1);
    void run(double seconds);
    bool runUntil(const std::function<bool()>& holds, double seconds);
    /// The part of `runFrames` that comes before the frame itself.
    void prepareFrame();

private:
    Window& window_;
    std::map<std::string, Command> commands_;
    std::vector<std::function<void(Answer&)>> describers_;
    std::vector<std::function<void()>> actors_;
    double refreshRate_ = 0;
    double displayClock_ = 0;  // on the frame clock
    float shownShare_ = 1;     // of the latest refresh
};
