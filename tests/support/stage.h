// The engine inside a test: a fresh data folder, a fixed seed and date, no window, and frames on request.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/data_folder.h"

class Stage : public testing::Test {
public:
    Stage();
    ~Stage() override;

    static Node& root() { return scenes::root(); }

    static void runFrames(int count = 1);
    static void run(float seconds);
    /// Runs frames until it holds, for that much game time at most. Frames slow down while the network is waited for.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& holds, float seconds = 10);

    /// Whether a line of the log, of any level, has held that text.
    bool logged(std::string_view text) const;
    /// How many lines of the log have held that text.
    int timesLogged(std::string_view text) const;

    DataFolder data;

private:
    std::vector<std::string> log_;
};
