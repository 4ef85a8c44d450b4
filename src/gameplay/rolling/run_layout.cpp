// Lays one platform for each note ahead of the runner, and the wrap that leads into the next lap.
#include "engine/io/log.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/rush_platform.h"

namespace {

/// After a gap shorter than this, the floating lanes keep their direction.
constexpr float EM_THRESHOLD_SEC = 0.275f;
/// The zigzag path runs straight on only between two gaps longer than this.
constexpr float ZIGZAG_DASH_MIN_PLATFORM_LENGTH_SEC = 0.6f;
/// The length of the platform after the last note of a song's last lap.
constexpr float RUN_OUT_SEC = 2;

}  // namespace

void GameControllerGeneral::startSpawning() {
    spawning_.stop();
    if (!songNotes_.empty()) spawning_ = startRoutine(spawnPlatforms());
}

Routine GameControllerGeneral::spawnPlatforms() {
    const Wait shortWait = seconds(isModePlanetRush_ ? 0.1f : 0.2f);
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
    const float noteLength = behind + runUp + (isModePlanetRush_ ? RUSH_LATENCY_LENGTH : 0);
    const int direction = isModePlanetRush_ ? getRandomDirection() : 0;
    spawnPlatform(noteLength, {noteIndex, 0, direction}, Brings::Character);
}

void GameControllerGeneral::spawnNotePlatform(int noteIndex) {
    const float noteLength = notes_.noteLength(noteIndex);
    const int direction = chooseDirection(noteIndex, noteLength);
    spawnPlatform(noteLength, {noteIndex, track_.last()->data.lane + direction, direction}, Brings::Nothing);
}

void GameControllerGeneral::spawnLapWrap() {
    const PlatformData last = track_.last()->data;
    const int direction = isModeZigZag_ ? last.nextLane - last.lane : getRandomDirection();
    const PlatformData data{0, last.lane + direction, direction};

    // The next lap's music begins as far before note 0's perfect point as note 0 lies in the song.
    const float toMusic = (completionGateOffsetSec + INIT_MUSIC_DELAYED_SECOND) * runnerMotion_.speed();
    const Vec3 heading = getZigZagDirectionFromLane(isModeZigZag_ ? data.lane : 0);
    track_.beginNextLap(Vec3(track_.end()) + heading * toMusic);

    const float toFirstNote = toMusic + notes_.leadLength() + (isModePlanetRush_ ? RUSH_LATENCY_LENGTH : 0);
    const bool endsSong = song()->checkLapLimited(track_.lap()) && !isChallengeGame();
    spawnPlatform(endsSong ? RUN_OUT_SEC * runnerMotion_.speed() : toFirstNote, data, Brings::LapEnd);
}

int GameControllerGeneral::chooseDirection(int noteIndex, float noteLength) {
    const LaidPlatform& last = *track_.last();
    if (isModeZigZag_) return last.data.nextLane - last.data.lane;
    if (isModePlanetRush_) {
        const bool staysOnSide = noteLength < metrics_.minPlatformLength && !last.isRapid;
        return staysOnSide ? last.data.direction : getRandomDirection();
    }
    const bool followsQuickNote =
        noteIndex >= 3 && notes_.secondsBetween(noteIndex - 2, noteIndex - 1) < EM_THRESHOLD_SEC;
    return followsQuickNote && lastDirection_ != 0 ? lastDirection_ : getRandomDirection();
}

int GameControllerGeneral::getRandomDirection() {
    if (lastDirection_ == 0) {
        lastDirection_ = rng::sign();
    } else if (isModePlanetRush_ || rng::range(0, 10) < 4) {
        lastDirection_ = -lastDirection_;
    }
    return lastDirection_;
}

void GameControllerGeneral::calculateNextLaneModeZigZag(PlatformData& data) const {
    const int note = data.noteIndex;
    const auto hasRoomForDash = [&] {
        if (note == noteCount() - 1) return true;
        const float shorterGap = std::min(notes_.secondsBetween(note - 1, note), notes_.secondsBetween(note, note + 1));
        return shorterGap > ZIGZAG_DASH_MIN_PLATFORM_LENGTH_SEC;
    };
    if (note >= 4 && rng::range(0, 10) < 2 && hasRoomForDash()) {
        data.nextLane = data.lane;
    } else {
        data.nextLane = data.lane == 0 ? rng::sign() : 0;
    }
}

void GameControllerGeneral::spawnPlatform(float noteLength, PlatformData data, Brings brings) {
    if (isModeZigZag_) calculateNextLaneModeZigZag(data);
    const Vec3 start = track_.end();
    track_.extend(getZigZagDirectionFromLane(isModeZigZag_ ? data.lane : 0) * noteLength);

    VirtualPlatform& platform = platformFactory->getAvailablePlatform();
    tween::kill(platform.node());  // it may have been taken back as it sank
    platform.node().setName(std::to_string(data.noteIndex));
    platform.setData(data);
    if (platform.perfectPoint) platform.perfectPoint->recycle();

    LaidPlatform laid{&platform, data, Vec3(track_.end())};
    if (isModeZigZag_) {
        spawnPlatformZigZag(laid, start, noteLength);
    } else if (isModePlanetRush_) {
        spawnPlatformRush(laid, noteLength);
    } else {
        spawnPlatformFloating(laid, noteLength);
    }
    applyAppearanceEffect(platform, brings);
    track_.append(laid);
}

void GameControllerGeneral::spawnPlatformFloating(LaidPlatform& laid, float noteLength) const {
    const FloatingShape shape = shapeFloatingPlatform(metrics_, noteLength, laid.data.noteIndex);
    Vec3& point = *laid.perfectPoint;
    point.x = float(laid.data.lane) * LANE_SPACE;
    laid.isRapid = shape.isRapid;
    laid.platform->setIsRapidPlatform(shape.isRapid);
    laid.platform->setLength(shape.length);
    laid.platform->node().setPosition({point.x, 0, point.z + shape.centreOffset});
    laid.platform->setPerfectPointPositionZ(point.z);
}

// Of two short segments in a row, the first needs no touch and the second takes its obstacle away.
void GameControllerGeneral::spawnPlatformRush(LaidPlatform& laid, float noteLength) const {
    const LaidPlatform* last = track_.last();
    const bool isShort = last && laid.data.noteIndex > 0 && noteLength < metrics_.minPlatformLength;
    laid.isRapid = isShort && !last->isRapid;
    laid.endZ = float(track_.end().z);
    laid.platform->setIsRapidPlatform(laid.isRapid);
    laid.platform->setLength(noteLength);
    laid.platform->node().setPosition({0, 0, laid.endZ - noteLength / 2});

    if (laid.isRapid) {
        laid.perfectPoint.reset();
        if (laid.platform->perfectPoint) laid.platform->perfectPoint->hide();
        return;
    }
    laid.perfectPoint = Vec3(float(-laid.data.direction) * RUSH_LANE_SPACE, 0, laid.endZ - RUSH_LATENCY_LENGTH);
    laid.platform->setPerfectPointPositionZ(laid.perfectPoint->z);
    if (auto* before = isShort ? dynamic_cast<RushPlatform*>(last->platform) : nullptr) {
        Log::debug("hide obstacle");
        before->hideObstacle();
    }
}

void GameControllerGeneral::spawnPlatformZigZag(const LaidPlatform& laid, Vec3 start, float noteLength) {
    laid.platform->node().setPosition(start);
    laid.platform->shapeZigZagLeg(noteLength);
    laid.platform->setPerfectPointPosition(*laid.perfectPoint);
}

void GameControllerGeneral::returnPlatformToPool(VirtualPlatform& platform) {
    platformFactory->returnPlatformToPool(platform);
}

void GameControllerGeneral::returnAllPlatformsToPool() {
    std::vector<VirtualPlatform*> platforms;  // listed first: returning one rearranges the container
    platformContainer->forEach<VirtualPlatform>([&](VirtualPlatform& platform) { platforms.push_back(&platform); });
    for (VirtualPlatform* platform : platforms) returnPlatformToPool(*platform);
}
