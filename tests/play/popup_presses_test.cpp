// A popup takes no press in its first moments on screen: a player tapping away as it jumps up meant the tap for what
// was there before. Once it is shown, its buttons work.
#include <gtest/gtest.h>

#include "support/click_track.h"
#include "support/driven_game.h"

namespace {

struct Opening {
    const char* name;
    const char* opens;  // commands that end in the frame in which the popup opened
    const char* popup;
    const char* button;           // the one that a player presses to move on
    const char* spot;             // a point on it once it is shown, from the top left: before then, it cannot be found
    const char* moves = "popup";  // the field of the state that the button changes
};

class PopupPresses : public testing::TestWithParam<Opening> {
public:
    PopupPresses() {
        game.refresh = "144";
        game.setPref("num_sessions", 3);
        for (const std::string mode : {"Normal", "InvisibleSpace", "ZigZag", "PlanetRush"}) {
            game.setPref("launch_tutorial" + mode, 2);
        }
    }

    std::string popup() { return game.state()["popup"].is_string() ? game.state()["popup"] : ""; }

    /// Whether a node of that name is shown, and takes a press, at "X Y".
    bool pressableAt(const std::string& name, const std::string& spot) {
        int x = 0, y = 0;
        std::sscanf(spot.c_str(), "%d %d", &x, &y);
        const auto tree = game.play("tree")["nodes"];
        return std::ranges::any_of(tree, [&](const auto& node) {
            const auto& rect = node["rect"];
            return node["name"] == name && node["pressable"] == true && x >= int(rect[0]) &&
                   x < int(rect[0]) + int(rect[2]) && y >= int(rect[1]) && y < int(rect[1]) + int(rect[3]);
        });
    }

    DrivenGame game;
};

// A short song played to three stars, for the first-lap popups.
const Opening OPENINGS[] = {
    {"Continue", "run paper_comet_e Normal Theme1; bot on; wait 5; bot off; until popup PopupContinueGame 20",
     "PopupContinueGame", "ButtonContinueAd", "360 782", "ad"},
    {"HeroicContinue", "run paper_comet_e Heroic Theme1; bot on; wait 5; bot off; until popup PopupContinueGame 20",
     "PopupContinueGame", "ButtonContinueAd", "360 782", "ad"},
    {"Pause", "run paper_comet_e ZigZag Theme1; bot on; wait 5; bot off; tap ButtonPause", "PopupPauseGame",
     "ButtonResume", "360 715"},
    {"HopPause", "run paper_comet_e Hop Theme1; bot on; wait 5; bot off; tap ButtonPause", "PopupPauseGame",
     "ButtonResume", "360 715"},
    {"FirstLap", "run clicks Normal Theme1; bot on; until popup PopupCongratFirstLap 40", "PopupCongratFirstLap",
     "ButtonContinue", "360 760"},
    {"HopFirstLap", "run clicks Hop Theme1; bot on; until popup PopupCongratFirstLap 40", "PopupCongratFirstLap",
     "ButtonContinue", "360 760"},
    {"Dialog", "showcase error; until popup CommonDialog 1", "CommonDialog", "ButtonLeft", "360 704"},
    {"Settings", "showcase settings; until popup PopupSetting 1", "PopupSetting", "ButtonClose", "652 329"},
    // The ad cards lie over the game on canvases of their own: the rewarded one opens under the finger that asked for
    // it, and its close mark would throw the reward away.
    {"RewardedAd",
     "run paper_comet_e Normal Theme1; bot on; wait 5; bot off; until popup PopupContinueGame 20; wait 0.3; "
     "tap ButtonContinueAd; until ad AdRewarded 1",
     "PopupContinueGame", "ButtonCloseAd", "660 84", "ad"},
    {"Interstitial", "ad interstitial; until ad AdInterstitial 1", "", "ButtonContinueAfterAd", "360 1075", "ad"},
};

TEST_P(PopupPresses, ATapInItsFirstRefreshesDoesNothingAndOneOnceItIsShownWorks) {
    const Opening& opening = GetParam();
    if (std::string(opening.opens).find("clicks") != std::string::npos) {
        installClickSong(game, ClickTrack::steady(0.5, 24));
    }
    game.play("until scene Songbook 10; wait 1");
    game.play(opening.opens);
    ASSERT_EQ(popup(), opening.popup);
    const auto before = game.state()[opening.moves];
    game.play("refresh 3; tap {}; wait 0.6", opening.spot);
    EXPECT_EQ(popup(), opening.popup) << "a tap 3 refreshes after it opened";
    EXPECT_EQ(game.state()[opening.moves], before);
    ASSERT_TRUE(pressableAt(opening.button, opening.spot)) << opening.button << " is not at " << opening.spot;
    game.play("tap {}; wait 0.6", opening.spot);
    EXPECT_NE(game.state()[opening.moves], before) << "a tap once it is shown";
}

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupPresses, testing::ValuesIn(OPENINGS),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner dies under a finger that taps the lanes, level with the ad button that is to come.
TEST_F(PopupPresses, TapsOnTheLanesAsTheRushRunnerDiesStartNoAd) {
    game.play("until scene Songbook 10; wait 1; run paper_comet_e PlanetRush Theme1; bot on; wait 5; bot off");
    for (int tap = 0; tap < 400 && popup().empty(); ++tap) game.play(tap % 2 ? "tap 180 782" : "tap 540 782");
    ASSERT_EQ(popup(), "PopupContinueGame");
    game.play("refresh 3; tap 540 782; wait 0.6");
    EXPECT_EQ(popup(), "PopupContinueGame");
    EXPECT_EQ(game.state()["ad"], nullptr);
    EXPECT_TRUE(pressableAt("ButtonContinueAd", "540 782"));
}

}  // namespace
