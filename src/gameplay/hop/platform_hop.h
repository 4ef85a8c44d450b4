// The pad that the hop ball bounces on. It flies in, may swing, sinks under a hit and cross-fades between skins.
#pragma once

#include <array>

#include "engine/render/curve.h"
#include "gameplay/track/virtual_platform.h"

class ParticleSystem;
class Spawner;
class SpriteRenderer;
struct HopPlatformSurface;

/// The mark in the middle of a pad. Its halo flashes on every pad when the ball lands perfectly on one.
class HopPerfectMarker : public Component {
public:
    SpriteRenderer* halo = nullptr;

    void playFadeInOut() { share_ = 0; }
    void stop() { share_ = 1; }
    void update() override;

private:
    float share_ = 1;
};

/// Spreads from under a pad that was hit.
class HitShadowAnim : public Component {
public:
    SpriteRenderer* sprite = nullptr;

    void ActiveAnim();
    void update() override;

private:
    float share_ = 1;
};

/// Its child "Container" carries a gate or a pick-up, and "Square": the pad, one unit wide, with the collider.
class PlatformHop : public VirtualPlatform {
public:
    /// Whether the hit particles of all platforms have the current skin's stroke.
    static inline bool updatedTextures = false;

    // What the template sets.
    Color fireColor = Color::black();
    Curve curve = Curve::smooth({{0, 0}, {0.6f, -0.7f}, {1, 0}});  // the height while sinking, played from 1 to 0
    Curve curve_moving = Curve::smooth({{0, -1}, {1, 1}});

    // What `Make` finds.
    Node* container = nullptr;
    Node* sq = nullptr;
    HopPerfectMarker* anim = nullptr;

    bool isMoving = false;

    void update() override;
    void onDisable() override;

    /// Joins the spawner's ring, looks up its parts and takes the next free number as its name.
    virtual void Make(Spawner& spawner);
    /// Gives the pad the size that the streak has earned.
    void enablePerfectPoint() const;
    void FlyEffect();
    /// A moving platform swings across the whole track, from a random point of its way.
    void Moving(bool moving, bool forward);

    /// Each platform is drawn behind the one before.
    virtual void SetOrdering(bool isClone);
    virtual void SetEffectTexture(const HopPlatformSurface& skin);
    /// An incoming skin shows through `SwitchColor` and becomes the base with `Reset`.
    virtual void SetSkin(const HopPlatformSurface& skin, bool isIncoming);
    virtual void Reset();
    virtual void SwitchColor(float share);

    virtual void Hit(int perfectCount);
    virtual void hideHitEffects();

protected:
    void makePad(Spawner& spawner);
    void hitPad(int perfectCount);

private:
    void SinkEffect() { sinkTime_ = 1; }
    float swing();
    void applyDepthLook(float zBefore, float z);

    Spawner* spawner_ = nullptr;
    std::array<SpriteRenderer*, 2> sr_{};  // the base top and the incoming one
    SpriteRenderer* topFire_ = nullptr;    // may be absent
    HitShadowAnim* hitShadow_ = nullptr;
    ParticleSystem* ps_ = nullptr;

    float flyTime_ = 0;  // these two run from 1 to 0
    float sinkTime_ = 0;
    Vec3 flyEndPosition_{0};
    bool forward_ = true;
    float currentTime_ = 0;  // the phase of the swing, from 0 at its left end to 1 at its right
    float movingTime_ = 1;
};

/// The ice world's pad: a block with no skins, fire, shadow or particles.
class Theme3PlatformHop : public PlatformHop {
public:
    void Make(Spawner& spawner) override { makePad(spawner); }
    void SetOrdering(bool) override {}
    void SetEffectTexture(const HopPlatformSurface&) override {}
    void SetSkin(const HopPlatformSurface&, bool) override {}
    void Reset() override {}
    void SwitchColor(float) override {}
    void Hit(int perfectCount) override { hitPad(perfectCount); }
    void hideHitEffects() override {}
};
