/*
 * Drives the rush road from game events. It hands out segments from a pool that is filled once,
 * recolours the material they share, and runs a loop of swings: a pause, a new bend drawn within
 * the current limits, a turn of the camera with it, and another pause when the bend is reached.
 * Stars and laps set the limits for the swings to come and leave the bend's present one alone.
 * Pauses, swings and turns share curveTweenId, so killing it ends the whole loop.
 */
#include "worlds/rush/theme_rush_director.h"

#include "core/game_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/rng.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/rush_platform.h"
#include "worlds/gates/completion_gates.h"
#include "worlds/scenery/curve_controller.h"

namespace {

constexpr int PLATFORM_POOL_SIZE = 20;
constexpr int FIRST_CURVE_LEVEL = 4;

// A share of the bend's size, to either side.
float drawTurn(float size, float leastDivisor, float mostDivisor) {
    const float divisor = rng::range(leastDivisor, mostDivisor);
    return float(rng::sign()) * size / divisor;
}

}  // namespace

void ThemeRushDirector::onCreate() {
    GameController::instance->setPlatformFactory(*this);
    // The list of colours must have been filled by now, as an index into it is drawn here.
    currentColorIndex = rng::range(0, int(roadColors.size()));
    setRoadColor(roadColors[currentColorIndex].bgColor);
    calculateCurveSize(FIRST_CURVE_LEVEL);
}

void ThemeRushDirector::initPlatformPool(Node& platformContainer) {
    if (!platformPool_.isFilled()) platformPool_.fill(platformContainer, platformPrefab, PLATFORM_POOL_SIZE);
}

CompletionGate& ThemeRushDirector::getCompletionGate() {
    // The index already names the colour being changed to, so the gate fits the road even if a
    // change is still under way.
    completionGate->setColor(roadColors[currentColorIndex].bgColor);
    return *completionGate;
}

void ThemeRushDirector::initCompletionGate() {
    completionGate->doDisappear();
}

// Events

void ThemeRushDirector::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START:
            isGateAhead_ = false;
            changeCurveSizeDelayed(5, 10);
            break;
        case GameEvent::CONTINUE_PLAYING: initCompletionGate(); break;
        case GameEvent::RESTART_GAME:
            initCompletionGate();
            straighten();
            break;
        case GameEvent::GAME_ENDED: tween::kill(curveTweenId); break;
        case GameEvent::SPAWN_COMPLETION_GATE:
            isGateAhead_ = true;
            lastTimeSwitchColor_ = frame::time();
            break;
        default: break;
    }
}

void ThemeRushDirector::OnEvent(EnterNewLapEvent event) {
    // Both must be cleared first, or switchColor would return without doing anything. A killed
    // change leaves the road between two colours, and the next one starts from there.
    isGateAhead_ = false;
    colorChange_.kill();
    switchColor(1.8f);
    calculateCurveSize(event.lapNumber + 5);
    if (soundEnterGate && GameSetting::sound()) soundEnterGate->play();
}

void ThemeRushDirector::OnEvent(UpdateStarCount event) {
    if (event.stars > 2) return;
    switchColor(1.5f);
    calculateCurveSize(FIRST_CURVE_LEVEL + event.stars);
}

void ThemeRushDirector::OnEvent(BeatActionEvent event) {
    const float interval = groupUpdateInterval * (event.accuracy == BeatActionAccuracy::Perfect ? 1.0f : 2.0f);
    if (frame::time() - lastTimeSwitchColor_ > interval) switchColor(0.9f);
}

// Colour

void ThemeRushDirector::setRoadColor(Color color) {
    roadMaterial->color = color;
}

void ThemeRushDirector::switchColor(float time) {
    if (isSwitchingColor()) return;
    lastTimeSwitchColor_ = frame::time();
    const int count = int(roadColors.size());
    // A step of 1 to 4 among five colours can't land on the same one: from index 3, a step of 4
    // gives 7 % 5 = 2.
    currentColorIndex = (currentColorIndex + rng::range(1, count)) % count;
    const Color next = roadColors[currentColorIndex].bgColor;
    colorChange_ = tween::value(*this, roadMaterial->color, next, time, [this](Color color) { setRoadColor(color); });
    colorChange_.ease(Ease::Linear);
}

// Swings

void ThemeRushDirector::calculateCurveSize(int multiple) {
    const float progress = curveProgress(multiple);
    // Reach grows quickly at first and then levels off: level 4 has a progress of 0.3 and a reach
    // of 0.51, so swings go up to 12.75 sideways. Level 1 would leave curveUpdateSpeed_ at 0, and
    // changeCurveSize divides by it.
    const float reach = progress * (2 - progress);
    curveLeftRightMax_ = 25 * reach;
    curveUpDownMax_ = 18 * reach;
    curveUpdateSpeed_ = 1.8f * progress;
    camRotationUpdateSpeed_ = 1.7f * progress;
}

void ThemeRushDirector::changeCurveSize() {
    const Vec2 from{bend->leftRightSize, bend->upDownSize};
    const Vec2 reach{rng::range(0.0f, curveLeftRightMax_), rng::range(0.5f, 1.0f) * curveUpDownMax_};
    const Vec2 to = reach * Vec2{rng::sign(), rng::sign()};
    const Vec2 way = glm::abs(to - from);
    const auto apply = [this, from, to](float share) {
        bend->leftRightSize = glm::mix(from.x, to.x, share);
        bend->upDownSize = glm::mix(from.y, to.y, share);
    };
    // The size with the longer way moves at full speed and the other arrives with it: from 0, 0 to
    // 10, -6 at a speed of 0.54 takes 10 / 0.54 = 18.5 seconds.
    tween::value(*this, 0, 1, std::max(way.x, way.y) / curveUpdateSpeed_, apply)
        .ease(Ease::Linear)
        .id(curveTweenId)
        .onComplete([this] { changeCurveSizeDelayed(0.1f, 0.5f); });
    turnCamera(to.x);
}

void ThemeRushDirector::changeCurveSizeDelayed(float least, float most) {
    tween::after(*this, rng::range(least, most), [this] { changeCurveSize(); }).unscaled().id(curveTweenId);
}

void ThemeRushDirector::turnCamera(float leftRightSize) {
    const auto turn = [this](Node& node, Vec3 angles) {
        // This node's last turn runs at its own pace and may not be done; it would pull against
        // the new one.
        tween::kill(node);
        tween::rotateLocal(node, angles, camRotationUpdateSpeed_).speedBased().ease(Ease::Linear).id(curveTweenId);
    };
    const float roll = drawTurn(leftRightSize, 1, 1.6f);
    const float yaw = drawTurn(leftRightSize, 8, 10);
    turn(*playerCamera, {playerCamera->localAngles().x, yaw, roll});
    Node& rig = *playerCamera->parent();
    turn(rig, {rig.localAngles().x, rig.localAngles().y, drawTurn(leftRightSize, 0.9f, 1.6f)});
}

void ThemeRushDirector::straighten() {
    // Killed first, since a running swing would write its own sizes over the zeros.
    tween::kill(curveTweenId);
    calculateCurveSize(FIRST_CURVE_LEVEL);
    bend->leftRightSize = bend->upDownSize = 0;
    bend->cut();
    playerCamera->setLocalAngles({playerCamera->localAngles().x, 0, 0}).cutMotion();
}
