// Scene changes, and the play scene of each mode.
#pragma once

#include <string>

#include "state/game_mode.h"

class SceneHelper {
public:
    static constexpr const char* HOME_SCENE = "Songbook";
    static constexpr const char* TUTORIAL_SCENE = "Tutorial";

    // Fades the overlay in over half the duration (seconds), loads the scene behind it and fades it out again.
    static void performSceneTransition(std::string scene, float duration);

    // With the random theme selected, each call draws anew.
    static std::string getSceneByTheme(GameMode gameMode);
};
