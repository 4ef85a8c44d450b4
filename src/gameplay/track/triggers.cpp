/*
 * Sorts trigger contacts by what touched the trigger and by its place along z, then hands passed
 * track pieces back or ends the run. Whatever the destroyer leaves goes to the platform pool or to
 * a `Recyclable`'s callback; the other two triggers end the run through
 * `GameController::instance`.
 */
#include "gameplay/track/triggers.h"

#include "engine/scene/node.h"
#include "gameplay/character/character.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/virtual_platform.h"

namespace {

// Compares node origins, not collider bounds; equal z is not behind.
bool isBehind(const Collider& collider, const Component& trigger) {
    return collider.node().position().z < trigger.node().position().z;
}

}  // namespace

bool isCharacter(const Collider& collider) {
    return collider.node().get<Character>() != nullptr;
}

bool isBall(const Collider& collider) {
    return collider.hasTag(BALL_TAG);
}

bool isPlayerInRun(const Collider& collider) {
    // Having no controller counts as a run that is not over.
    const bool isOver = GameController::instance && GameController::instance->gameState() == GameState::GameOver;
    return !isOver && (isBall(collider) || isCharacter(collider));
}

void Recyclable::recycle() const {
    if (onRecycle) onRecycle();
}

void PlatformDestroyer::onTriggerExit(Collider& other) {
    if (!isBehind(other, *this)) return;
    if (other.hasTag(VirtualPlatform::TAG)) {
        // The tagged collider may sit below the platform's node, whereas a `Recyclable` must be on
        // the collider's own node.
        auto* platform = other.node().getInParents<VirtualPlatform>();
        if (platform) GameController::instance->returnPlatformToPool(*platform);
    } else if (const auto* recyclable = other.node().get<Recyclable>()) {
        recyclable->recycle();
    }
}

void ObstacleTrigger::onTriggerEnter(Collider& other) {
    // A character whose origin is already level with the trigger or past it runs on.
    if (isCharacter(other) && isBehind(other, *this)) GameController::instance->doGameOver();
}

void DeathTrigger::onTriggerEnter(Collider& other) {
    if (isBall(other) && GameController::instance->isPlaying()) GameController::instance->doGameOver();
}
