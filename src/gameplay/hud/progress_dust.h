// Motes and stars that fly from the character into the HUD's progress bar.
#pragma once

#include "gameplay/track/pool.h"

class TrailRenderer;

class ProgressDust : public Component {
public:
    static constexpr float flyTime = 1.1f;

    Node* groupRotate = nullptr;  // turned at random, so that each flight bows out its own way
    Node* groupJump = nullptr;
    Node* dustSprite = nullptr;
    TrailRenderer* trail = nullptr;
    float initSpriteScale = 1;
    float maxTrailWidth = 0.2f;
    float trailWidthRange = 0.15f;
    float dustScaleRange = 0.75f;
    bool isFreezeRotation = false;  // the sprite stays upright

    void fly(Vec3 targetPosition, std::function<void()> onComplete);
    void recycle();

private:
    void onUpdateScaleUp(float percent);
    void scaleDown();
    void onUpdateScaleDown(float percent);
    void jumpDown();
};

class ProgressDustController : public Component {
public:
    using DustPool = Pool<ProgressDust>;

    std::function<ProgressDust&(Node& parent)> prefabDust;
    std::function<ProgressDust&(Node& parent)> prefabStar;

    void onCreate() override;
    void flyDust(Vec3 target, std::function<void()> onArrival);
    void flyStar(Vec3 target, std::function<void()> onArrival);

private:
    void launch(DustPool& pool, Vec3 target, std::function<void()> onArrival);
    Routine returnToPoolDelayed(DustPool& pool, ProgressDust& dust);

    DustPool dustPool_;
    DustPool starPool_;
};

/// For the stage of `HudEffects`.
ProgressDustController& buildProgressDustController(Node& parent);
