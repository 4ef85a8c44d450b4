// The whole game in the driver's process, with a data folder of its own that lasts across relaunches.
//
//     DrivenGame game;
//     game.setPref("gems", 40);
//     game.play("until scene Songbook 5; tap ButtonGroupShop");
//     EXPECT_EQ(game.state()["gems"], 40);
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/process.h"
#include "support/temp_folder.h"

class DrivenGame {
public:
    using Json = nlohmann::json;

    ~DrivenGame();

    /// Sends commands, parted by "; ", launching the game if it is not running. Gives the last answer. A command that
    /// fails throws, which fails the test.
    Json play(const std::string& commands);
    template <class First, class... More>
    Json play(fmt::format_string<First, More...> format, First&& first, More&&... more) {
        return play(fmt::format(format, std::forward<First>(first), std::forward<More>(more)...));
    }
    /// Sends one command that may fail.
    Json attempt(const std::string& command);

    Json state() { return play("state"); }
    /// Whether the visible interface has a node of that name, or a text that holds those words.
    bool shows(const std::string& nameOrWords);

    /// Quits as a player would; the next command launches again.
    void quit();
    /// As if the power had failed.
    void kill();

    /// Writes to prefs.db. The game must not be running.
    void setPref(const std::string& key, const Json& value);
    /// Reads prefs.db; null when the key is missing.
    Json pref(const std::string& key) const;
    /// Gives prefs.db's table a column that the game does not fill, as a later version might, so that every save
    /// fails from then on. The game may be running.
    void breakSaves() const;

    std::filesystem::path dataFolder() const { return folder / "data"; }

    // These count from the next launch.
    Json config = Json::object();
    int seed = 1;
    std::string size = "720x1280";
    std::string date = "2027-03-01T12:00:00";  // empty for the system's clock
    std::filesystem::path recording;
    std::string refresh;  // refreshes a second of the display that the driver stands for; empty for none

    /// For the test's own files too.
    TempFolder folder;

private:
    void launch();

    std::optional<Process> process_;
    bool anyFailed_ = false;
};
