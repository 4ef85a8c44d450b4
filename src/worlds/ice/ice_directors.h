// The directors of the ice sea. It has no colour packs: the light changes instead, and a field of floes follows the
// run.
#pragma once

#include <memory>

#include "core/events.h"
#include "engine/tween/tween.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/pool.h"

class AudioSource;
class IcePlatform;
class Lighting;
class ParticleSystem;
class Theme3IceFactory;
struct Material;

class IceDirector
    : public Listening<Component, EnterNewLapEvent, UpdateSpeedEvent, int, UpdateStarCount, BeatActionEvent>,
      public PlatformFactory {
public:
    static constexpr TweenId tweenId = "theme_3_director";

    Prefab<IcePlatform> prefabPlatform;
    Theme3IceFactory* iceFactory = nullptr;
    Lighting* lighting = nullptr;
    std::vector<Color> ambientColors;
    std::vector<CompletionGate*> completionGates;
    float groundUpdateInterval = 5;  // the least seconds from one change of light to the next on a Perfect

    // Each of these may be absent.
    Ref<ParticleSystem> particleSnow;
    Ref<AudioSource> soundEnterGate;
    std::function<void(int colorIndex, float time)> onLightChange;

    int currentColorIndex = 0;
    bool isSwitchingLightColor = false;

    void initPlatformPool(Node& platformContainer) override;
    VirtualPlatform& getAvailablePlatform() override;
    void returnPlatformToPool(VirtualPlatform& platform) override { platformPool_.give(platform); }
    CompletionGate& getCompletionGate() override;

    void OnEvent(EnterNewLapEvent event) override;
    void OnEvent(UpdateSpeedEvent event) override;
    void OnEvent(int code) override;
    void OnEvent(UpdateStarCount event) override;
    void OnEvent(BeatActionEvent event) override;

protected:
    /// The field is laid ahead of the first node and taken away behind the second.
    void setUp(Node& fieldLeader, Node& fieldEnd);

private:
    void switchLightColor(float time);
    void releaseLight();
    void hideGates();

    Pool<VirtualPlatform> platformPool_;
    double lastTimeSwitchBackground_ = 0;
    bool isAwaitingLap_ = false;  // from the gate's appearance on, the next change belongs to the lap
};

/// For the floating and zigzag modes.
class Theme3Director : public IceDirector {
public:
    std::shared_ptr<Material> materialNormal;
    std::shared_ptr<Material> materialInvisible;
    Node* runner = nullptr;
    Node* platformDestroyer = nullptr;

    void onCreate() override;

    using IceDirector::OnEvent;
    /// When the run ends the blocks turn clear, or they would hide a planet that falls behind them.
    void OnEvent(int code) override;
};

/// The hop mode brings its own platforms.
class Theme3DirectorHop : public IceDirector {
public:
    Node* renderPoint = nullptr;
    Node* recyclePoint = nullptr;

    void onCreate() override { setUp(*renderPoint, *recyclePoint); }
};
