#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gameplay/character/character.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/rolling/game_controller_general.h"
#include "support/bot.h"

namespace {

/// How far the runner has to go to the best place for its next jump. At a zigzag turn that is where it crosses the
/// middle of the next leg, so that one turn's error is not carried into the next.
float distanceToJump(const GameControllerGeneral& run, const LaidPlatform& platform) {
    const Vec3 toPoint = *platform.perfectPoint - run.runner->position();
    if (run.mode() != GameMode::ZigZag || platform.data.nextLane == platform.data.lane) {
        return glm::dot(toPoint, run.runnerDirection());
    }
    const Vec3 nextHeading = getZigZagDirectionFromLane(platform.data.nextLane);
    return glm::cross(toPoint, nextHeading).y / glm::cross(run.runnerDirection(), nextHeading).y;
}

/// When the runner will be at the best place for its next jump, on the frame clock; nothing when it is not to jump.
std::optional<double> perfectMoment(const GameControllerGeneral& run) {
    if (!run.isPlaying() || run.isJumpLocked() || run.player->isJumping()) return std::nullopt;
    const LaidPlatform& platform = *run.track().current();
    if (!platform.perfectPoint) return std::nullopt;
    const bool isOnFreeSide = run.player->character->node().localPosition().x * float(platform.data.direction) > 0;
    if (run.mode() == GameMode::PlanetRush && isOnFreeSide) return std::nullopt;
    const float speed = run.runnerSpeed() * frame::timeScale();
    if (speed <= 0) return std::nullopt;
    return frame::moment() + distanceToJump(run, platform) / speed;
}

}  // namespace

// The runner stands where the latest frame left it, and the next frame handles the touches up to its own moment.
void playRolling(const GameControllerGeneral& run, double offset) {
    if (GameControllerGeneral::tutorialAutoplay()) return;
    const LaidPlatform* next = run.track().next();
    const Vec2 side = pointOnSide(next ? next->data.direction : 1);
    if (run.isWaitingForTouch()) return tapAt(side);
    const auto perfect = perfectMoment(run);
    if (!perfect || *perfect + offset > frame::moment() + frame::STEP) return;
    tapAt(side, *perfect + offset);
}
