/*
 * Hands each call on to a single Voice. play() and playAt() differ only in the moment they pass,
 * and unpause() resumes without one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

AudioSource::AudioSource(std::string_view effect, float volume) {
    setClip(AudioClip::effect(effect));
    setVolume(volume);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    voice_.setClip(std::move(clip));
}

void AudioSource::play() {
    voice_.play(audio::soundMoment());
}

void AudioSource::playAt(double moment) {
    voice_.play(moment);
}

void AudioSource::pause() {
    voice_.pause();
}

void AudioSource::unpause() {
    // Without this test, a stopped source would start and a playing one would be played again.
    if (voice_.state() == audio::Voice::State::Paused) voice_.play();
}

void AudioSource::stop() {
    voice_.stop();
}
