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

void showPickUp(IngameObjectPooler& pooler, Vec3 position) {
    IngameFloatingItem& item = pooler.getPooledObject();
    item.node().setPosition(position);
    item.fadeIn();
}

/// A floating platform that lies within sight beyond the gate sinks further, out of the gate's way.
void sortAgainstGate(VirtualPlatform& platform, float gateZ, float sight) {
    auto* floating = dynamic_cast<FloatingPlatform*>(&platform);
    if (!floating) return;
    const float beyondGate = platform.node().position().z - gateZ;
    if (beyondGate > 0 && beyondGate < sight) {
        floating->setLowerGate();
    } else {
        floating->setLittleLowerGate();
    }
}

}  // namespace

void GameControllerGeneral::initStarIndexes() {
    starIndexes_ = findStarIndexes(noteCount());
    ingameCanvas->initUi(notes_.shareOfSong(starIndexes_[0]), notes_.shareOfSong(starIndexes_[1]));
}

void GameControllerGeneral::applyAppearanceEffect(VirtualPlatform& platform, Brings brings) {
    if (brings == Brings::LapEnd) {
        track_.placeCompletionGate(platform.node().position().z);
        if (track_.lap() == 1 && starCount_ <= 2 && !isChallengeGame()) {
            showPickUp(*starPooler, kind_->lastStarPosition(platform, track_.last()->data.direction));
            if (song()->checkLapLimited(track_.lap())) brings = Brings::Nothing;  // that star ends the run
        }
    } else if (!isChallengeGame()) {
        placePickUp(platform);
    }
    sortAgainstGate(platform, track_.completionGatePosZ(), float(renderDistanceFromRunner));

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

bool GameControllerGeneral::canShowStarOnPlatform(int noteIndex) const {
    if (track_.lap() != 1 || track_.isNextLapLaid()) return false;
    return (noteIndex == starIndexes_[0] && starCount_ == 0) || (noteIndex == starIndexes_[1] && starCount_ < 2);
}

void GameControllerGeneral::placePickUp(const VirtualPlatform& platform) {
    const int noteIndex = platform.platformData.noteIndex;
    if (canShowStarOnPlatform(noteIndex)) {
        showPickUp(*starPooler, kind_->pickUpPosition(platform));
    } else if (noteIndex > LAST_NOTE_WITHOUT_GEM && rng::range(0.0f, 100.0f) < gemRatePercent()) {
        showPickUp(*gemPooler, kind_->pickUpPosition(platform));
    }
}

void GameControllerGeneral::doAppearCompletionGate(const VirtualPlatform& wrap) {
    CompletionGate& gate = platformFactory->getCompletionGate();
    tween::kill(gate);  // in a very short song it is still leaving from the lap before
    gate.setTextLap(track_.lap() + 1);

    kind_->placeGate(gate, wrap, completionGateOffsetSec * runnerMotion_.speed());
    gate.node().cutMotion();  // the one gate may still be standing where the lap before had it
    gate.doAppear();
}
