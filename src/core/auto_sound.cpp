/*
 * Checks the sound setting at each call, before playing.
 */
#include "core/auto_sound.h"

#include "core/game_setting.h"

void AutoSound::Play() {
    if (GameSetting::sound()) play();
}
