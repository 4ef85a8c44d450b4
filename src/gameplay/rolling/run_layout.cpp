// Lays one platform for each note ahead of the runner, and the wrap that leads into the next lap.
#include "engine/scene/node.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/virtual_platform.h"

namespace {

/// The length of the platform after the last note of a song's last lap.
constexpr float RUN_OUT_SEC = 2;

}  // namespace

void GameControllerGeneral::startSpawning() {
    spawning_.stop();
    if (!songNotes_.empty()) spawning_ = startRoutine(spawnPlatforms());
}

Routine GameControllerGeneral::spawnPlatforms() {
    const Wait shortWait = seconds(kind_->layingPause());
    co_await shortWait;
    platformFactory->initPlatformPool(*platformContainer);
    for (;;) {
        spawnNextPlatform();
        while (!needsPlatform()) co_await seconds(0.5f);
        co_await shortWait;
    }
}

bool GameControllerGeneral::needsPlatform() const {
    return track_.end().z - runnerMotion_.exactPosition().z <= renderDistanceFromRunner;
}

void GameControllerGeneral::spawnNextPlatform() {
    const LaidPlatform* last = track_.last();
    if (!last) {
        spawnFirstPlatform(0, notes_.timeToDistance(INIT_MUSIC_DELAYED_SECOND) + notes_.leadLength());
    } else if (last->data.noteIndex + 1 < noteCount()) {
        spawnNotePlatform(last->data.noteIndex + 1);
    } else if (!track_.isNextLapLaid()) {
        spawnLapWrap();  // a very short song's next wrap waits here until its lap has begun
    }
}

// It reaches from the track's end, behind the runner, to a perfect point `runUp` ahead of it.
void GameControllerGeneral::spawnFirstPlatform(int noteIndex, float runUp) {
    const auto behind = float(runnerMotion_.exactPosition().z - track_.end().z);
    const float noteLength = behind + runUp + kind_->leadBeyondNote();
    const int direction = kind_->firstDirection();
    spawnPlatform(noteLength, {noteIndex, 0, direction}, Brings::Character);
}

void GameControllerGeneral::spawnNotePlatform(int noteIndex) {
    const float noteLength = notes_.noteLength(noteIndex);
    const int direction = kind_->chooseDirection(noteIndex, noteLength);
    spawnPlatform(noteLength, {noteIndex, track_.last()->data.lane + direction, direction}, Brings::Nothing);
}

void GameControllerGeneral::spawnLapWrap() {
    const PlatformData last = track_.last()->data;
    const int direction = kind_->wrapDirection(last);
    const PlatformData data{0, last.lane + direction, direction};

    // The next lap's music begins as far before note 0's perfect point as note 0 lies in the song.
    const float toMusic = (completionGateOffsetSec + INIT_MUSIC_DELAYED_SECOND) * runnerMotion_.speed();
    const Vec3 heading = kind_->legHeading(data.lane);
    track_.beginNextLap(Vec3(track_.end()) + heading * toMusic);

    const float toFirstNote = toMusic + notes_.leadLength() + kind_->leadBeyondNote();
    const bool endsSong = song()->checkLapLimited(track_.lap()) && !isChallengeGame();
    spawnPlatform(endsSong ? RUN_OUT_SEC * runnerMotion_.speed() : toFirstNote, data, Brings::LapEnd);
}

void GameControllerGeneral::spawnPlatform(float noteLength, PlatformData data, Brings brings) {
    kind_->planNextLane(data);
    const Vec3 start = track_.end();
    track_.extend(kind_->legHeading(data.lane) * noteLength);

    VirtualPlatform& platform = platformFactory->getAvailablePlatform();
    tween::kill(platform.node());  // it may have been taken back as it sank
    platform.node().setName(std::to_string(data.noteIndex));
    platform.setData(data);
    if (platform.perfectPoint) platform.perfectPoint->recycle();

    LaidPlatform laid{&platform, data, Vec3(track_.end())};
    kind_->shape(laid, start, noteLength);
    applyAppearanceEffect(platform, brings);
    track_.append(laid);
}

void GameControllerGeneral::returnPlatformToPool(VirtualPlatform& platform) {
    platformFactory->returnPlatformToPool(platform);
}

void GameControllerGeneral::returnAllPlatformsToPool() {
    std::vector<VirtualPlatform*> platforms;  // listed first: returning one rearranges the container
    platformContainer->forEach<VirtualPlatform>([&](VirtualPlatform& platform) { platforms.push_back(&platform); });
    for (VirtualPlatform* platform : platforms) returnPlatformToPool(*platform);
}
