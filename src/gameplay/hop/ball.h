// The hop ball. It runs forward by itself, and each bounce sets the gravity so that it comes down on the next beat.
#pragma once

#include <functional>

#include "core/events.h"
#include "core/game_setting.h"
#include "engine/physics/collider.h"

class BallHop;
class Body;
class GameControllerHop;
class ParticleSystem;
class Spawner;

class Ball : public Listening<Component, int>, public TriggerListener {
public:
    static constexpr float RADIUS = 0.75f;
    /// Of a platform that breaks instead of carrying the ball.
    static constexpr const char* CLONE_TAG = "PlatformClone";

    // What the scene wires.
    GameControllerHop* run = nullptr;
    Spawner* spawner = nullptr;  // also the collector's
    Ref<Body> rb;                // gone during the end flight
    BallHop* ballHop = nullptr;  // the skin, on the first child
    ParticleSystem* brokenEffect = nullptr;
    ParticleSystem* brustEffect = nullptr;   // of a hit on the first lap
    ParticleSystem* burnedEffect = nullptr;  // and on later ones

    float speedFactor = 1;  // of ball and music
    int perfectCount = 0;   // the streak

    /// How often the music has begun again since the speed was last set back.
    int endlessMode() const;

    /// Units a second at a speed factor of 1.
    static constexpr float GetBalLSpeed() { return GameSetting::BALL_SPEED; }

    void onCreate() override;
    void physicsUpdate() override;
    void OnEvent(int code) override;

    /// Puts the ball at rest over that point of the track.
    void EnableBall(Vec3 pos);
    void RunBall();
    void showBurst() const;
    void flyToTheEnd(std::function<void()> onComplete);
    void startRolling();
    void stopRolling();

    /// From now on the speed grows with the music's progress.
    void UpSpeed();
    /// The ball leaves the first beat of a new lap: the music begins again, and the speed grows on from where it is.
    void SetEndlessMode();

private:
    void onTriggerEnter(Collider& other) override;
    bool Jump();
    void land(const Node& pad);
    BeatActionAccuracy determineBeatActionAccuracy(Vec3 perfectPoint) const;
    void updateScore(int amount) const;
    void doShowProgressDust() const;
    float forwardSpeed() const { return GetBalLSpeed() * speedFactor; }
    float GetSpeedFactor() const;
    void UpdateSpeedFactor(float factor);
    Routine roll();

    Vec3 ballPosition_{0};       // at rest, before the first touch
    float speedFactorRoot_ = 1;  // at the start of this lap
    float speedUpTime_ = 0;      // the music's time when the speed-up began; 0 before it and after the first lap
    RoutineHandle coroutineRolling_;
};

/// Rides behind the ball and hands the platforms that it has passed back to the spawner.
class Colletor : public Component, public TriggerListener {
public:
    explicit Colletor(const Ball& ball) : ball_(ball) {}
    void onTriggerExit(Collider& other) override;

private:
    const Ball& ball_;
};
