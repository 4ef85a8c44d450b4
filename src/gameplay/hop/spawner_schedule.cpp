// Which beat the ball is flying to, and the music that goes with it.
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/spawner.h"
#include "music/music_playback.h"

float Spawner::GetCurrentJumpTime(bool count) {
    // A counted call takes off before the gap is read, so it returns the gap of the note now
    // current.
    if (count && laps.takeOff()) ball->SetEndlessMode();
    return hopGapBefore(beats_, laps.currentJumpNote());
}

void Spawner::DecreaseJumpNote() {
    laps.giveBack();
}

float Spawner::GetMusicTime() const {
    // Takes off the latency that cueMusic adds: position 10 with latency 0.2 reads as 9.8.
    return MusicPlayback::instance().getPosition() - GameSetting::musicLatency();
}

bool Spawner::hasMusicRunOut() const {
    // Music that is only cued is not playing either, so the Started state is needed to tell an
    // ended song from a waiting one.
    return laps.music() == HopLaps::Music::Started && !MusicPlayback::instance().isPlaying();
}

float Spawner::cueMusic(int beat) {
    const float position = hopBeatTime(beats_, beat) + GameSetting::musicLatency();
    MusicPlayback::instance().seekTo(position);
    laps.setMusic(HopLaps::Music::Cued);
    return position;
}

void Spawner::PlayMusic(bool isContinue) {
    // The cued position turns negative when a negative latency outweighs the beat's time, as with
    // 0.1 and -0.3. Only then is the start put off.
    if (cueMusic(isContinue ? laps.beatLastLeft() : 0) >= 0) return startMusic();
    tween::after(*this, 1.5f * frame::STEP, [this] { startMusic(); });  // in the next frame
}

void Spawner::startMusic() {
    MusicPlayback::instance().smoothPlay(1);
    laps.setMusic(HopLaps::Music::Started);
}
