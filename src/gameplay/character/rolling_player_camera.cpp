/*
 * Places the camera by means of two nodes: a rig that gives position and turn, and the camera node
 * beneath it, which holds the offset and tilt of the game mode. A reset kills the tweens of both
 * nodes before it writes to them, as a turn still under way would overwrite the new pose.
 */
#include "core/device.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/run/game_controller.h"
#include "services/analytic_helper.h"
#include "state/theme_helper.h"

Node& RollingPlayer::cameraRig() const {
    return *playerCamera->node().parent();
}

void RollingPlayer::setupAntiAlias() {
    playerCamera->antiAliasing = GameController::mode() != GameMode::PlanetRush &&
                                 Device::getDevicePerformance() == DevicePerformance::XHigh &&
                                 ThemeHelper::isThemeIceSea(ThemeHelper::themeId());
}

void RollingPlayer::resetCameraTransform(GameMode gameMode) {
    // In zigzag the rig hangs under the scene root and stays put while the player moves, until
    // setCamFollowPlayer() copies the position. In the other modes it is a child of the player and
    // moves with it.
    cameraRig().setParent(gameMode == GameMode::ZigZag ? scenes::root() : node());
    setCamFollowPlayer();
    resetCameraRotation();

    Node& camera = playerCamera->node();
    tween::kill(camera);
    if (gameMode == GameMode::PlanetRush) {
        camera.setLocalPosition({0, 1.3f, -3.2f}).setLocalAngles({12, 0, 0});
    } else if (gameMode == GameMode::ZigZag) {
        camera.setLocalPosition(zigzagCamGroupOffset).setLocalAngles({60, 0, 0});
    } else {
        camera.setLocalPosition(floatingCamGroupOffset).setLocalAngles({21, 0, 0});
    }
    camera.cutMotion();
    cameraRig().cutMotion();
}

void RollingPlayer::resetCameraRotation() {
    tween::kill(cameraRig());
    cameraRig().setLocalAngles(Vec3(0)).cutMotion();
}

void RollingPlayer::setCamFollowPlayer() {
    cameraRig().setPosition(node().position());
}

void RollingPlayer::rotateCameraZigZag(float durationFactor) {
    const int playCountLevel = AnalyticHelper::getPlayCountLevel();
    if (playCountLevel < 2) return;
    const float pitch = rng::range(-5.0f, 15.0f);
    const float yaw = cameraRig().localAngles().y;
    // Rounding absorbs what a tween leaves over: 179.9999 counts as 180. At a yaw of 45 or 90 the
    // turn is 45 degrees.
    const bool looksAlongTrack = std::lround(yaw) % 180 == 0;
    const bool isQuarterTurn = looksAlongTrack && playCountLevel >= 5 && rng::range(0, 2) == 0;
    const auto turn = static_cast<float>(rng::sign() * (isQuarterTurn ? 90 : 45));
    // With jumpingTime 0.2 and a factor of 1, a 45-degree turn takes 0.2 s and a quarter turn 0.4
    // s.
    const float duration = jumpingTime * (isQuarterTurn ? durationFactor + 1 : durationFactor);
    tween::rotateLocal(cameraRig(), {pitch, yaw + turn, 0}, duration).ease(Ease::Linear);
}

void RollingPlayer::liftCameraForFlight() {
    Node& camera = playerCamera->node();
    // Zigzag looks down at 60 degrees from a turned rig, so both are levelled out while the camera
    // rises.
    if (GameController::mode() == GameMode::ZigZag) {
        tween::kill(cameraRig());
        tween::rotateLocal(cameraRig(), Vec3(0), 2).ease(Ease::Linear);
        tween::rotateLocal(camera, {20, 0, 0}, 2).ease(Ease::Linear);
    }
    tween::moveLocalY(camera, 5.5f, 3).relative().ease(Ease::OutSine);
}
