// Finishes each laid platform: its place against the gate, its star or gem, its entrance and what follows that.
#include "engine/scene/rng.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/pick_ups.h"
#include "gameplay/track/platform_factory.h"

namespace {

constexpr int LAST_NOTE_WITHOUT_GEM = 5;
constexpr float LAST_STAR_DISTANCE = 2;  // from the start of the wrap platform

void showPickUp(IngameObjectPooler& pooler, Vec3 position) {
    IngameFloatingItem& item = pooler.getPooledObject();
    item.node().setPosition(position);
    item.fadeIn();
}

float startZ(const VirtualPlatform& platform) {
    return platform.node().position().z - platform.length / 2;
}

}  // namespace

void GameControllerGeneral::initStarIndexes() {
    starIndexes = findStarIndexes(noteCount());
    ingameCanvas->initUi(shareOfSong(starIndexes[0]), shareOfSong(starIndexes[1]));
}

void GameControllerGeneral::applyAppearanceEffect(VirtualPlatform& platform, Brings brings) {
    if (brings == Brings::LapEnd) {
        track_.placeCompletionGate(platform.node().position().z);
        if (currentLap == 1 && starCount <= 2 && !isChallengeGame()) {
            doAppearStarOnPlatform(platform, true);
            if (songData->checkLapLimited(currentLap)) brings = Brings::Nothing;  // that star ends the run
        }
    } else if (!isChallengeGame()) {
        placePickUp(platform);
    }
    sortAgainstGate(platform);

    platform.doAppear([this, &platform, brings, serial = track_.serial()] {
        if (serial == track_.serial()) onPlatformAppeared(platform, brings);
    });
}

void GameControllerGeneral::onPlatformAppeared(VirtualPlatform& platform, Brings brings) {
    if (brings == Brings::Character) {
        characterEntry_ = startRoutine(doAppearCharacter());
        platform.showLandingFxFirstPlatform();
    } else if (brings == Brings::LapEnd) {
        EventManager::TriggerEvent(GameEvent::SPAWN_COMPLETION_GATE);
        doAppearCompletionGate(platform);
    }
}

void GameControllerGeneral::sortAgainstGate(VirtualPlatform& platform) const {
    auto* floating = dynamic_cast<FloatingPlatform*>(&platform);
    if (!floating) return;
    const float beyondGate = platform.node().position().z - track_.completionGatePosZ();
    if (beyondGate > 0 && beyondGate < float(renderDistanceFromRunner)) {
        floating->setLowerGate();
    } else {
        floating->setLittleLowerGate();
    }
}

bool GameControllerGeneral::canShowStarOnPlatform(int noteIndex) const {
    if (currentLap != 1 || track_.isNextLapLaid()) return false;
    return (noteIndex == starIndexes[0] && starCount == 0) || (noteIndex == starIndexes[1] && starCount < 2);
}

void GameControllerGeneral::placePickUp(const VirtualPlatform& platform) {
    const int noteIndex = platform.platformData.noteIndex;
    if (canShowStarOnPlatform(noteIndex)) {
        doAppearStarOnPlatform(platform, false);
    } else if (noteIndex > LAST_NOTE_WITHOUT_GEM && rng::range(0.0f, 100.0f) < gameModeInfo->gemRatePercent) {
        doAppearGemOnPlatform(platform);
    }
}

void GameControllerGeneral::doAppearStarOnPlatform(const VirtualPlatform& platform, bool isLastCheckpoint) {
    showPickUp(*starPooler, isLastCheckpoint ? lastStarPosition(platform) : pickUpPosition(platform));
}

void GameControllerGeneral::doAppearGemOnPlatform(const VirtualPlatform& platform) {
    showPickUp(*gemPooler, pickUpPosition(platform));
}

Vec3 GameControllerGeneral::pickUpPosition(const VirtualPlatform& platform) const {
    if (isModePlanetRush) {
        return {float(platform.platformData.direction) * RUSH_LANE_SPACE, 0, startZ(platform) + platform.length};
    }
    const Vec3 middle = (isModeZigZag ? *platform.fillTransfrom : platform.node()).position();
    return {middle.x, 0, middle.z};
}

// The wrap is not on the track yet: its last platform is that of the last note.
Vec3 GameControllerGeneral::lastStarPosition(const VirtualPlatform& wrap) const {
    if (isModePlanetRush) return {float(track_.last()->data.direction) * RUSH_LANE_SPACE, 0, startZ(wrap)};
    const Vec3 position = wrap.node().position();
    if (isModeZigZag) return position + getZigZagDirectionFromLane(wrap.platformData.lane) * LAST_STAR_DISTANCE;
    return {position.x, 0, startZ(wrap) + LAST_STAR_DISTANCE};
}

void GameControllerGeneral::doAppearCompletionGate(const VirtualPlatform& wrap) {
    CompletionGate& gate = platformFactory->getCompletionGate();
    tween::kill(gate);  // in a very short song it is still leaving from the lap before
    gate.setTextLap(currentLap + 1);

    const Vec3 position = wrap.node().position();
    const float distance = completionGateOffsetSec * runnerMotion_.speed();
    if (isModeZigZag) {
        const int lane = wrap.platformData.lane;
        gate.node().setPosition(position + getZigZagDirectionFromLane(lane) * distance);
        gate.node().setLocalAngles({0, float(lane) * ZIGZAG_LANE_YAW, 0});
    } else {
        const float z = startZ(wrap) + metrics_.tailExtension + distance;
        gate.node().setPosition({position.x, gate.node().position().y, z});
    }
    gate.node().cutMotion();  // the one gate may still be standing where the lap before had it
    gate.doAppear();
}
