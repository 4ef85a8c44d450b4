#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gameplay/character/character.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/rolling/game_controller_general.h"
#include "support/bot.h"

namespace {

/// A touch is judged before its frame moves the runner. The lead is no whole number, so that rounding does not decide
/// between two frames in a song whose notes fall exactly on them.
constexpr float LEAD_IN_FRAMES = 1.27f;

/// How far the runner has to go to the best place for its next jump. At a zigzag turn that is where it crosses the
/// middle of the next leg, so that one turn's error is not carried into the next.
float distanceToJump(const GameControllerGeneral& run, const LaidPlatform& platform) {
    const Vec3 toPoint = *platform.perfectPoint - run.runner->position();
    if (!run.isModeZigZag || platform.data.nextLane == platform.data.lane) {
        return glm::dot(toPoint, run.runnerDirection());
    }
    const Vec3 nextHeading = getZigZagDirectionFromLane(platform.data.nextLane);
    return glm::cross(toPoint, nextHeading).y / glm::cross(run.runnerDirection(), nextHeading).y;
}

bool isJumpDue(const GameControllerGeneral& run) {
    if (run.isWaitingForTouch()) return true;
    if (!run.isPlaying() || run.isJumpLocked() || run.player->isJumping()) return false;
    const LaidPlatform& platform = *run.track().current();
    if (!platform.perfectPoint) return false;
    const bool isOnFreeSide = run.player->character->node().localPosition().x * float(platform.data.direction) > 0;
    if (run.isModePlanetRush && isOnFreeSide) return false;
    return distanceToJump(run, platform) <= LEAD_IN_FRAMES * frame::STEP * run.runnerSpeed();
}

}  // namespace

void playRolling(const GameControllerGeneral& run) {
    if (GameControllerGeneral::tutorialAutoplay || !isJumpDue(run)) return;
    const LaidPlatform* next = run.track().next();
    tapAt(pointOnSide(next ? next->data.direction : 1));
}
