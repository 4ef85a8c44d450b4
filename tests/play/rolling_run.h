// What the tests of rolling runs share.
#pragma once

#include <gtest/gtest.h>

#include "support/click_track.h"
#include "support/driven_game.h"

class RollingRun : public testing::Test {
public:
    /// A player who has seen the tutorials and plays on after the first lap.
    RollingRun() {
        game.setPref("num_sessions", 1);
        game.setPref("remember_choice_congrat_first_lap", 1);
        for (const std::string mode : {"Normal", "InvisibleSpace", "ZigZag", "PlanetRush"}) {
            game.setPref("launch_tutorial" + mode, 2);
        }
    }

    DrivenGame::Json beats() { return game.play("beats")["beats"]; }

    double perfectShare() {
        const auto all = beats();
        const auto isPerfect = [](const auto& beat) { return beat["accuracy"] == "Perfect"; };
        return double(std::count_if(all.begin(), all.end(), isPerfect)) / double(all.size());
    }

    DrivenGame game;
};
