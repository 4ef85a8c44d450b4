// A player who presses anything at all: taps, holds, drags, keys, pauses, bot play, ads cut short, a backend that comes
// and goes, relaunches and power cuts. Whatever it does, the game answers, always offers a way out, finds its way home
// and never lets a balance fall below zero.
//
// ZUMBREL_MONKEY_SECONDS (game time for each seed) and ZUMBREL_MONKEY_SEEDS ("1 2 3") make it longer: see tools/soak.
// ZUMBREL_MONKEY_TRACE=1 prints every action.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>

#include <fmt/ranges.h>

#include "support/backend.h"
#include "support/driven_game.h"

namespace {

using Json = nlohmann::json;

// Buttons that lead back, tried before the back key when the monkey wants to go home.
const std::vector<std::string> WAYS_BACK{"ButtonCloseAd", "ButtonExit",      "ButtonHome", "ButtonClose",
                                         "ButtonNoThank", "ButtonNotNow",    "ButtonBack", "ButtonCancel",
                                         "ButtonLeft",    "ButtonGroupMusic"};
const std::vector<std::string> FAULTS{"none", "none", "none", "refuse", "stall", "error", "portal", "hollow"};
constexpr const char* PROVIDERS[] = {"google", "facebook", "instagram"};
constexpr const char* SETTLE = "until transition false 10; until busy false 60";

double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

std::vector<unsigned> seeds() {
    const char* value = std::getenv("ZUMBREL_MONKEY_SEEDS");
    std::istringstream words(value ? value : "1");
    std::vector<unsigned> all;
    for (unsigned seed = 0; words >> seed;) all.push_back(seed);
    return all;
}

struct Spot {
    std::string name;
    int x = 0;
    int y = 0;
};

class Monkey {
public:
    Monkey(unsigned seed, const Backend& backend) : backend_(backend), random_(seed) {
        game_.seed = int(seed);
        game_.config = backend.config();
        game_.config["signIn"]["profile"] = game_.folder / "profile.json";
    }

    ~Monkey() { backend_.setFault("none"); }

    void play(double seconds) {
        std::map<std::string, int> scenes;
        int action = 1;
        for (; gameTime() < seconds && !testing::Test::HasFailure(); ++action) {
            act();
            ++scenes[check(action)];
            if (action % 40 == 0) goHome();
        }
        goHome();
        fmt::print("{} actions in {:.0f} s of play, {} launches, by scene: {}\n", action - 1, gameTime(), launches_,
                   fmt::join(scenes, ", "));
        game_.quit();
    }

private:
    int number(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }
    double seconds(double from, double to) { return std::uniform_real_distribution(from, to)(random_); }
    template <class Items>
    const auto& pick(const Items& items) {
        return items[size_t(number(0, int(std::size(items)) - 1))];
    }

    double gameTime() { return earlierLaunches_ + double(game_.state()["time"]); }

    std::vector<Spot> pressable() {
        std::vector<Spot> spots;
        const Json tree = game_.play("tree");
        for (const Json& node : tree["nodes"]) {
            if (node["pressable"] != true) continue;
            const Json& rect = node["rect"];
            spots.push_back({node["name"], int(rect[0]) + int(rect[2]) / 2, int(rect[1]) + int(rect[3]) / 2});
        }
        return spots;
    }

    // What the monkey did last, for the report of a failure.
    Json attempt(const std::string& command, const std::string& aim = {}) {
        remember(aim.empty() ? command : command + " on " + aim);
        return game_.attempt(command);
    }
    template <class... Arguments>
    void play(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        const std::string commands = fmt::format(format, std::forward<Arguments>(arguments)...);
        remember(commands);
        game_.play(commands);
    }
    void setFault(const std::string& name) {
        remember("backend fault " + name);
        backend_.setFault(name);
    }
    void remember(const std::string& what) {
        recent_.push_back(fmt::format("{:.1f}: {}", double(game_.state()["time"]), what));
        if (recent_.size() > 12) recent_.pop_front();
        if (std::getenv("ZUMBREL_MONKEY_TRACE")) fmt::print(stderr, "monkey: {}\n", recent_.back());
    }
    std::string recently() const { return fmt::format("\nlast actions:\n  {}", fmt::join(recent_, "\n  ")); }

    // A picture of what went wrong, in the folder the test runs in.
    std::string snapshot() {
        const auto file = std::filesystem::absolute(fmt::format("monkey-{}-{}.png", game_.seed, ++snapshots_));
        game_.attempt("shot " + file.string());
        return file.string();
    }

    void relaunch(bool cleanly) {
        earlierLaunches_ += double(game_.state()["time"]);
        remember(cleanly ? "quit and launch again" : "cut the power and launch again");
        cleanly ? game_.quit() : game_.kill();
        game_.play("wait 2");
        ++launches_;
    }

    bool isAtHome() {
        const Json state = game_.state();
        return state["scene"] == "Songbook" && state["popup"].is_null() && state["busy"] != true;
    }

    void act() {
        const std::string size = game_.size;
        const int width = std::stoi(size), height = std::stoi(size.substr(size.find('x') + 1));
        switch (number(0, 99)) {
            case 0 ... 39: {
                const auto spots = pressable();
                if (spots.empty()) break;
                const Spot& spot = pick(spots);
                attempt(fmt::format("tap {} {}", spot.x + number(-4, 4), spot.y + number(-4, 4)), spot.name);
                break;
            }
            case 40 ... 45: attempt(fmt::format("tap {} {}", number(0, width - 1), number(0, height - 1))); break;
            case 46 ... 50: {
                const auto spots = pressable();
                if (spots.empty()) break;
                const Spot& spot = pick(spots);
                attempt(fmt::format("hold {} {} {:.2f}", spot.x, spot.y, seconds(0.6, 2)), spot.name);
                break;
            }
            case 51 ... 56:
                attempt(fmt::format("drag {} {} {} {} {:.2f}", number(0, width - 1), number(0, height - 1),
                                    number(0, width - 1), number(0, height - 1), seconds(0.1, 1)));
                break;
            case 57 ... 62: attempt("key back"); break;
            case 63 ... 66: attempt(number(0, 1) ? "key left" : "key right"); break;
            case 67 ... 70: attempt("tap ButtonPause"); break;
            case 71 ... 78: play("bot on; wait {:.1f}; bot off", seconds(2, 20)); break;
            // Ads and sign-in are staged where a player could ask for them: on the song list.
            case 79 ... 81:
                if (isAtHome() && attempt("ad rewarded")["ok"] == true) {
                    play("wait {:.1f}", seconds(0.3, 6));
                    attempt("tap ButtonCloseAd");
                }
                break;
            case 82 ... 84: setFault(pick(FAULTS)); break;
            case 85 ... 86:
                if (isAtHome() && game_.state()["signedIn"] != true) {
                    attempt(fmt::format("signin {}", pick(PROVIDERS)));
                    play("wait 0.3");
                    attempt("tap ButtonConsent");
                }
                break;
            case 87: relaunch(true); break;
            case 89 ... 92: {  // the song list offers many more things to press than songs to play
                const auto spots = pressable();
                std::vector<Spot> starts;
                std::ranges::copy_if(spots, std::back_inserter(starts), [](const Spot& spot) {
                    return spot.name == "ButtonPlay" || spot.name == "ButtonStart";
                });
                if (starts.empty()) break;
                const Spot& start = pick(starts);
                attempt(fmt::format("tap {} {}", start.x, start.y), start.name);
                break;
            }
            case 88: relaunch(false); break;
            default: play("wait {:.1f}", seconds(0.1, 3)); break;
        }
    }

    // The game answers, every balance stays whole, and after whatever is on its way, something can be pressed.
    std::string check(int action) {
        Json state = game_.state();
        if (state["quitting"] == true) {  // the player said yes to quitting
            relaunch(true);
            state = game_.state();
        }
        EXPECT_GE(state["gems"], 0) << "after action " << action << ": " << state.dump();
        EXPECT_GE(state["xp"], 0) << "after action " << action << ": " << state.dump();
        // A loading scene moves on by itself, and a busy sign lasts until the backend answers or gives up.
        for (double waited = 0; pressable().empty(); waited += 0.5) {
            const Json now = game_.state();
            if (now["busy"] == true || now["transition"] == true) {
                game_.play(SETTLE);
                continue;
            }
            if (waited > 5) {
                ADD_FAILURE() << "nothing to press after action " << action << ", as " << snapshot()
                              << " shows: " << game_.state().dump() << recently();
                break;
            }
            game_.play("wait 0.5");
        }
        return state["scene"];
    }

    // However it got there, a player finds the way back to the song list.
    void goHome() {
        for (int step = 0; step < 25; ++step) {
            const Json state = game_.play(std::string(SETTLE) + "; state");
            if (state["quitting"] == true) relaunch(true);
            if (state["scene"] == "Songbook" && state["popup"].is_null() && state["ad"] != "AdRewarded" &&
                state["ad"] != "AdInterstitial")
                return;
            const auto spots = pressable();
            const bool isRunning = state.contains("gameState") && state["popup"].is_null();
            // A run may wait for a touch on the track before it can pause.
            if (isRunning && step % 2 == 1) {
                attempt("tap 360 900");
                play("wait 1");
                continue;
            }
            const auto way = std::ranges::find_if(spots, [&](const Spot& spot) {
                return isRunning ? spot.name == "ButtonPause"
                                 : std::ranges::find(WAYS_BACK, spot.name) != WAYS_BACK.end();
            });
            if (way == spots.end()) {
                attempt("key back");
            } else {
                attempt(fmt::format("tap {} {}", way->x, way->y), way->name);
            }
            game_.play("wait 1");
        }
        ADD_FAILURE() << "no way home, as " << snapshot() << " shows: " << game_.state().dump() << recently();
    }

    const Backend& backend_;
    std::mt19937 random_;
    DrivenGame game_;
    double earlierLaunches_ = 0;
    int launches_ = 1;
    int snapshots_ = 0;
    std::deque<std::string> recent_;
};

TEST(Monkey, NeverBreaksStrandsOrOverspendsThePlayer) {
    const Backend backend;
    for (const unsigned seed : seeds()) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Monkey(seed, backend).play(setting("ZUMBREL_MONKEY_SECONDS", 90));
    }
}

}  // namespace
