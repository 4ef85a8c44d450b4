// The avatar that rides on the runner: it carries the character and the camera, and animates what the run decides.
#pragma once

#include <functional>

#include "core/events.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/tween.h"
#include "state/game_mode.h"
#include "state/planet_helper.h"

class Camera;
class Character;

enum class PlayerStatus { Waiting, Moving, Jumping };

class RollingPlayer : public Listening<Component, int> {
public:
    static constexpr float INIT_JUMPING_TIME = 0.2f;
    static inline Ref<RollingPlayer> instance;

    // What the scene wires.
    Camera* playerCamera = nullptr;  // its parent is the camera rig
    Vec3 floatingCamGroupOffset{0, 2.8f, -4.3f};
    Vec3 zigzagCamGroupOffset{0, 4.4f, -1.7f};

    /// Called at every landing.
    std::function<void()> DLG_OnPlayerJumpDone;

    Character* character = nullptr;
    Node* groupRolling = nullptr;
    PlayerStatus playerStatus = PlayerStatus::Waiting;
    float jumpingTime = INIT_JUMPING_TIME;

    RollingPlayer();
    void onCreate() override;
    void OnEvent(int code) override;

    bool isJumping() const { return playerStatus == PlayerStatus::Jumping; }

    void spawnCharacter();
    /// Also drops whatever the character was doing: a jump that is cut short never lands.
    void hideCharacter();
    void startRolling();
    void stopRolling();
    void updateJumpingTime(float additionPercent);

    // `begunAgo`: seconds since the touch that the jump answers, which may have come between frames.
    void doJump(int lane, int direction, BeatActionAccuracy accuracy, float begunAgo = 0);
    /// To that side of the road; 0 is the other side.
    void doJumpRush(int direction, BeatActionAccuracy accuracy, float begunAgo = 0);
    void doJumpZigZag(int lane, int direction, BeatActionAccuracy accuracy, float begunAgo = 0);
    void doSinkAnim(float power);

    void die(std::function<void()> onComplete);
    void dieExplode(std::function<void()> onComplete);
    void flyToTheEnd(std::function<void()> onComplete);

    void resetCameraTransform(GameMode gameMode);
    void resetCameraRotation();
    void setCamFollowPlayer();
    void rotateCameraZigZag(float durationFactor);

private:
    void initCharacter();
    void initJumpingFx();
    void setupAntiAlias();
    Node& cameraRig() const;
    void setShadowActive(bool isActive);
    Routine spin();

    void beginJump(BeatActionAccuracy accuracy);
    void bank(Node& part, Vec3 degrees) const;
    void landAfter(Tween jump, float begunAgo);
    void onJumpDone();
    void stopMoving();
    void liftCameraForFlight();
    Routine shakeAndExplode(float delay, std::function<void()> onComplete);

    PlanetInfo planetInfo_;
    Ref<Node> shadow_;
    float perimeter_ = 0;  // the way of one full spin
    RoutineHandle spinning_;
    int rushDirection_ = 0;
};
