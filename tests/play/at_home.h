// A returning player on the home screen, with a rewarded ad ready.
#pragma once

#include <gtest/gtest.h>

#include "support/driven_game.h"

class AtHome : public testing::Test {
public:
    AtHome() { game.setPref("num_sessions", 3); }

    void launch() {
        game.quit();
        game.play("until scene Songbook 10; wait 3");
    }

    int gems() { return game.state()["gems"]; }

    /// Whether a tap gets through to it.
    bool tryTap(const std::string& path) { return game.attempt("tap " + path)["ok"] == true; }

    /// The first visible node of that name after the one named `section`; null if there is none.
    DrivenGame::Json find(const std::string& name, const std::string& section = {}) {
        const DrivenGame::Json tree = game.play("tree");
        bool inSection = section.empty();
        for (const auto& node : tree["nodes"]) {
            if (inSection && node["name"] == name) return node;
            inSection |= node["name"] == section;
        }
        return nullptr;
    }

    /// As quickly as a finger can, on the same spot.
    void tapTwice(const std::string& name) {
        const DrivenGame::Json rect = find(name).at("rect");
        const int x = int(rect[0]) + int(rect[2]) / 2;
        const int y = int(rect[1]) + int(rect[3]) / 2;
        game.play("tap {0} {1}; tap {0} {1}; wait 0.6", x, y);
    }

    DrivenGame game;
};
