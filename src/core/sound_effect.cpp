/*
 * Reads the setting at each call, so a change affects the next sound.
 */
#include "core/sound_effect.h"

#include "core/game_setting.h"
#include "engine/audio/audio.h"

void playSound(std::string_view name, float volume, float pitch) {
    if (GameSetting::sound()) audio::play(name, volume, pitch);
}
