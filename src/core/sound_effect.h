// Sound effects, which obey the player's sound setting.
#pragma once

#include <string_view>

// Plays "sounds/NAME" once, to its end, whatever becomes of the caller.
void playSound(std::string_view name, float volume = 1, float pitch = 1);
