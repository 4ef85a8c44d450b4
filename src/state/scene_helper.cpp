/*
 * Fades an overlay in, loads a scene behind it and fades it out, and works out which scene a game
 * mode plays in. One SceneTransition component, created at first use, runs each change as a
 * routine and remembers how opaque the overlay is between changes.
 */
#include "state/scene_helper.h"

#include <cmath>

#include "core/screens.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "state/theme_helper.h"

namespace {

// A routine in real time, not tweens: scenes kill and pause those wholesale, and the overlay must always lift.
class SceneTransition : public Component {
public:
    // A transition that is still under way gives way to the new one.
    void begin(std::string scene, float duration) {
        // alpha_ keeps the value that the stopped routine reached, so the new fade starts from the
        // present opacity and does not jump back to 0.
        stopRoutines();
        startRoutine(run(std::move(scene), duration));
    }

private:
    Routine run(std::string scene, float duration) {
        Screens::get().showSceneTransition();
        co_await fade(1, duration / 2);
        scenes::load(scene);
        co_await unscaledSeconds(0.1f);
        co_await fade(0, duration / 2);
        Screens::get().hideSceneTransition();
    }

    Routine fade(float to, float length) {
        const float from = alpha_;
        // At least one step, so that a length of 0 still reaches the target and the division below
        // is defined. At 60 frames a second, 0.25 s would make 15 steps.
        const int frames = std::max(int(std::lround(length * frame::RATE)), 1);
        Screens::get().setSceneTransitionAlpha(from);
        for (int step = 1; step <= frames; ++step) {
            co_await nextFrame();
            alpha_ = std::lerp(from, to, float(step) / float(frames));
            Screens::get().setSceneTransitionAlpha(alpha_);
        }
    }

    float alpha_ = 0;
};

}  // namespace

void SceneHelper::performSceneTransition(std::string scene, float duration) {
    static Ref<SceneTransition> transition;
    // Kept under the persistent scene because the routine has to outlive the scene that it
    // replaces.
    if (!transition) transition = scenes::persistent().addChild("SceneTransition").add<SceneTransition>();
    transition->begin(std::move(scene), duration);
}

std::string SceneHelper::getSceneByTheme(GameMode gameMode) {
    if (gameMode == GameMode::PlanetRush) return "Rush";
    const std::string& selected = ThemeHelper::themeId();
    // Resolved to a real theme before the name is built: Theme3 plays in "Theme3", or in
    // "HopTheme3" for Hop.
    const std::string& theme = ThemeHelper::isThemeRandom(selected) ? ThemeHelper::getRandomTheme().id : selected;
    return gameMode == GameMode::Hop ? "Hop" + theme : theme;
}
