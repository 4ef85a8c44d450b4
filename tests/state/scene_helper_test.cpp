/*
 * Checks the overlay that covers a scene change, and how a game mode and a theme choose the scene.
 * The fixture stands in for the screens and keeps the overlay's state, which the tests sample as
 * time advances.
 */
#include "state/scene_helper.h"

#include <set>

#include "core/screens.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "state/theme_helper.h"
#include "support/stage.h"

namespace {

struct SceneChange : Stage, Screens {
    SceneChange() { Screens::bind(*this); }

    void showSceneTransition() override { shown = true; }
    void setSceneTransitionAlpha(float value) override { alpha = value; }
    void hideSceneTransition() override { shown = false; }

    bool shown = false;
    float alpha = 0;
};

TEST_F(SceneChange, HappensBehindAnOverlayThatAlwaysLifts) {
    float alphaAtLoad = 0;
    scenes::define("Next", [&](Node&) {
        alphaAtLoad = alpha;
        // Stops every running tween in mid-change; the overlay must still fade out afterwards.
        tween::killAll();
    });
    // With game time held still, the fade has to run on real time.
    frame::Stillness still{"the test holds the time"};
    still.hold();
    SceneHelper::performSceneTransition("Next", 1);
    run(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 0.04f);
    EXPECT_NE(scenes::currentName(), "Next");
    // At 0.85 s the overlay is half faded again: it reached 1 after 0.5 s, was loaded behind, and
    // is gone by 1.15 s.
    run(0.6f);
    EXPECT_EQ(alphaAtLoad, 1);
    EXPECT_NEAR(alpha, 0.5f, 0.04f);
    EXPECT_TRUE(shown);
    run(0.3f);
    EXPECT_FALSE(shown);

    // An unknown scene leaves the current one in place, and the overlay still lifts.
    SceneHelper::performSceneTransition("Nowhere", 1);
    run(1.2f);
    EXPECT_EQ(scenes::currentName(), "Next");
    EXPECT_FALSE(shown);
}

TEST_F(SceneChange, GoesToTheSceneOfTheModeAndTheme) {
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(SceneHelper::getSceneByTheme(GameMode::ZigZag));
    EXPECT_EQ(drawn, (std::set<std::string>{"Theme1", "Theme2", "Theme3", "Theme4"}));
    ThemeHelper::changeTheme("Theme3");
    EXPECT_EQ(SceneHelper::getSceneByTheme(GameMode::Hop), "HopTheme3");
    EXPECT_EQ(SceneHelper::getSceneByTheme(GameMode::PlanetRush), "Rush");
}

}  // namespace
