// On a display faster than the game's frames, what moves by itself moves at every refresh: a part that only moves as
// frames run stands still on more than half of the refreshes of a 144 Hz display, and stutters.
#include <gtest/gtest.h>

#include "support/driven_game.h"

namespace {

struct MovingPart {
    const char* name;
    const char* shows;  // commands from the home screen that leave the part moving
    const char* rect;   // "X Y W H" in pixels from the top left, where nothing else moves
    int refreshes = 24;
};

#define LEVEL_UP                                                                         \
    "change xp 499; run paper_comet_e Normal Theme1; bot on; until note 3 30; bot off; " \
    "until popup PopupContinueGame 10; wait 3.7; until popup PopupResult 5"

const MovingPart PARTS[] = {
    {"BusySpinner", "showcase busy; wait 0.5", "320 560 80 120"},
    {"RewardedAdPicture", "ad rewarded; wait 0.5", "67 234 586 586"},
    {"InterstitialAdPicture", "ad interstitial; wait 0.5", "67 234 586 586"},
    {"PrizeConfetti", "showcase gems; wait 1", "260 130 460 200"},
    {"SongPreviewBar", "wait 1", "40 683 640 40"},
    // the glide begins with the frame that handles the tap, and lasts 0.12 s
    {"ToggleKnob", "showcase style; tap Toggle; refresh 3", "600 744 96 96", 10},
    // a run whose booking crosses a level, over the result screen: its opening, then its turning light
    {"LevelUpOpening", LEVEL_UP "; wait 1.8", "0 60 720 480"},
    {"LevelUpLight", LEVEL_UP "; wait 6", "0 150 720 400"},
};

class MovingParts : public testing::TestWithParam<MovingPart> {
public:
    MovingParts() {
        game.refresh = "144";
        game.setPref("num_sessions", 3);
        game.setPref("launch_tutorialNormal", 2);  // so that a run needs no tutorial
    }

    std::string digest(const std::string& rect) { return game.play("digest " + rect)["cells"][0]; }

    DrivenGame game;
};

TEST_P(MovingParts, ChangeAtEveryRefresh) {
    const MovingPart& part = GetParam();
    game.play("until scene Songbook 10; wait 1");
    game.play(part.shows);
    std::string before = digest(part.rect);
    std::string stillAt;
    for (int refresh = 1; refresh <= part.refreshes; ++refresh) {
        game.play("refresh");
        const std::string now = digest(part.rect);
        if (now == before) stillAt += " " + std::to_string(refresh);
        before = now;
    }
    EXPECT_EQ(stillAt, "") << "it stood still at these refreshes";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MovingParts, testing::ValuesIn(PARTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
