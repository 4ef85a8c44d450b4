// Every scene of the game, by name.
#pragma once

inline constexpr const char* FIRST_SCENE = "Loading";

void defineScenes();
