/*
 * Draws the camera rig toward the ball while the run plays, at an unchanged height, and keeps the
 * overlay at the distance along the track that it had at creation.
 */
#include "gameplay/hop/follow.h"

#include "core/game_setting.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gameplay/hop/ball.h"
#include "gameplay/run/game_controller.h"

namespace {

/// The shares of the way to the ball that the rig makes in a frame.
constexpr Vec3 PULL{GameSetting::CAMERA_FOLLOW_SPEED / 2, 0, GameSetting::DEFAULT_BPM / 2500};

}  // namespace

void Follow::onCreate() {
    if (overlay) zOverlay_ = overlay->position().z - node().position().z;
}

void Follow::lateUpdate() {
    if (!run->isPlaying()) return;
    Vec3 target = ball->node().position();
    if (frame::timeScale() == 0) target.z -= 4;
    // A fixed share a frame leaves a lag that grows with speed: at a share of 0.1, a ball making 1
    // unit a frame is trailed by 9.
    moveTo(glm::mix(node().position(), target, PULL));
}

void Follow::placeBehind(Vec3 ball) {
    moveTo({0, node().position().y, ball.z - 7});
    node().cutMotion();
    if (overlay) overlay->cutMotion();
}

void Follow::moveTo(Vec3 position) {
    node().setPosition(position);
    if (overlay) overlay->setLocalZ(position.z + zOverlay_);
}
