/*
 * Plays the beat sound on four sources in turn, so that a new beat does not cut off the one
 * before.
 */
#include "gameplay/effects/on_beat_sound_fx.h"

#include "core/game_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace {

constexpr int SOURCES = 4;
constexpr float VOLUME = 0.9f;

}  // namespace

void OnBeatSoundFx::onStart() {
    instance = this;
    for (int i = 0; i < SOURCES; ++i) {
        listPlayback_.push_back(&node().addChild("SoundOnBeat").add<AudioSource>(onBeatSound, VOLUME));
    }
}

void OnBeatSoundFx::play(double moment) {
    // The list is empty until onStart(); leaving here also keeps the modulo below from dividing by
    // zero.
    if (!GameSetting::sound() || listPlayback_.empty()) return;
    listPlayback_[playbackIndex_]->playAt(moment);
    playbackIndex_ = (playbackIndex_ + 1) % listPlayback_.size();
}
