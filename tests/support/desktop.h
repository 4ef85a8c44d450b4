// A display of the test's own, on which the real program runs and takes a real mouse and keys.
#pragma once

#include <functional>

#include "support/driven_game.h"

class Desktop {
public:
    Desktop();
    ~Desktop();

    /// Starts the program on that player's data and configuration, and waits for its window. The window is
    /// 720 x 1280, so the places that the driver's `tree` gives hold for it.
    Process& launch(const DrivenGame& player, const std::vector<std::string>& environment = {});

    /// In the window's pixels from its top left.
    void click(int x, int y);
    void pressKey(const std::string& name);
    /// Runs xdotool and gives the first line that it prints.
    std::string xdotool(std::vector<std::string> arguments);

    const std::string& window() const { return window_; }
    /// "DISPLAY=:N", for a program started by other means.
    const std::string& display() const { return display_; }

    std::filesystem::path program = builtProgram("zumbrel");
    /// Added to the program's command line.
    std::vector<std::string> arguments;
    /// Its log comes on its standard output too, for a test that reads every line of it.
    bool logsToOutput = false;

private:
    Process server_;
    std::string display_;
    std::string window_;
    std::optional<Process> game_;
};

/// Asks again and again, in real time, for two minutes at most.
[[nodiscard]] bool eventually(const std::function<bool()>& holds);
