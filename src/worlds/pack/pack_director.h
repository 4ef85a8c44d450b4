// The body of every director whose world is a set of colour packs: the pools, the landscapes and the switch from one
// pack to another. A world's director adds when it switches and what else follows the run.
#pragma once

#include "core/events.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/pool.h"

class AudioSource;
class Camera;
class ParticleSystem;
class SpriteRenderer;

/// The modes that share their platforms.
enum class TrackFamily { Floating, ZigZag, Hop };

TrackFamily currentTrackFamily();

class PackDirector
    : public Listening<Component, EnterNewLapEvent, UpdateSpeedEvent, int, UpdateStarCount, BeatActionEvent>,
      public PlatformFactory,
      public ZigZagBridgeFactory {
public:
    /// The least number of seconds between two switches, unless a world has its own.
    static constexpr float GROUND_UPDATE_INTERVAL = 7;

    // What the scene wires. Only the assets of the mode being played are needed.
    Ref<GameModeAssetFactory> floatingAssets;
    Ref<GameModeAssetFactory> zigzagAssets;
    Ref<GameModeAssetFactory> hopAssets;
    Node* landscapeContainer = nullptr;
    Camera* landscaleCamera = nullptr;

    // Each of these may be absent.
    Ref<SpriteRenderer> bgFxSwitchingMask;
    Ref<SpriteRenderer> bgFxSwitchingEmission;
    Ref<ParticleSystem> particleStar;
    Ref<ParticleSystem> particleFog;
    Ref<ParticleSystem> particleBeat;  // emits over distance: every judged jump moves it by one unit
    Ref<AudioSource> soundEnterGate;

    int switchingMaskOrder = -9;

    int currentColorIndex = 0;    // the pack whose landscape is shown
    int renderingColorIndex = 0;  // the pack of new platforms and of the gate
    bool isSwitchingBackground = false;

    Ref<GameModeAssetFactory>& assetsOf(TrackFamily family);

    void initPlatformPool(Node& platformContainer) override;
    VirtualPlatform& getAvailablePlatform() override;
    void returnPlatformToPool(VirtualPlatform& platform) override;
    CompletionGate& getCompletionGate() override { return *pack(renderingColorIndex).completionGate; }
    const std::vector<GradientPack>* getSurfacePacks() const override { return &assetFactory_->colorPacks; }
    const GradientPack* getCurrentSurfacePack() const override { return &pack(currentColorIndex); }
    ZigZagBridge& getAvailableZigZagBridge() override { return takePiece(zigzagBridgePool_); }
    ZigZagBridge& getAvailableZigZagTail() override { return takePiece(zigzagTailPool_); }

    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;

    /// Plays the gate's sound.
    void OnEvent(EnterNewLapEvent event) override;
    /// Speeds up the stars and the fog.
    void OnEvent(UpdateSpeedEvent event) override;
    /// The first touch starts the particles and the switch's clock; a continue or a restart hides the gates.
    void OnEvent(int code) override;
    void OnEvent(UpdateStarCount /*event*/) override {}
    /// A Perfect switches the background once `bgUpdateInterval` has passed. Every jump moves `particleBeat`.
    void OnEvent(BeatActionEvent event) override;

protected:
    float bgUpdateInterval = GROUND_UPDATE_INTERVAL;

    /// Beginners start on pack 0, all others on any.
    virtual int pickFirstPack() const;
    /// Runs for the first landscape too, as does `updateGalaxyParticle`.
    virtual void onLandscapeShown(ThemeLandscape& /*landscape*/) {}
    virtual void updateGalaxyParticle() {}
    virtual void announceSwitch(int current, int next) { SwitchBackgroundEvent::Trigger(current, next); }

    static bool isZigZag() { return currentTrackFamily() == TrackFamily::ZigZag; }
    const GradientPack& pack(int index) const { return assetFactory_->colorPacks[index]; }
    int packCount() const { return static_cast<int>(assetFactory_->colorPacks.size()); }

    /// A Perfect, with no switch under way and the last one more than `bgUpdateInterval` ago.
    bool isSwitchDue(BeatActionAccuracy accuracy) const;
    /// The whole switch, at once: the two steps below and the platforms' new colours. Nothing during another.
    void switchBackground(float time);
    /// New platforms take another pack than the one shown.
    void drawNextPack();
    /// Fades over to the landscape of `renderingColorIndex`; the end of the fade ends the switch.
    void revealNextPack(float time);

private:
    void createLandscapes();
    void fitLandscapes();
    void chooseFirstPack();
    void showLandscape(int index, int sortingOrder);
    void hideGates();
    Routine switchBackgroundNextFrame(float time);
    void onSwitchingBackgroundComplete() { isSwitchingBackground = false; }
    void showSwitchingFx(int colorIndex, float time);
    ZigZagBridge& takePiece(Pool<ZigZagBridge>& pool);

    GameModeAssetFactory* assetFactory_ = nullptr;
    std::vector<ThemeLandscape*> listLandscape_;  // one for each pack
    float fittedAspect_ = 0;
    double lastTimeSwitchBackground_ = 0;

    Node* platformContainer_ = nullptr;
    Pool<VirtualPlatform> platformPool_;
    Pool<ZigZagBridge> zigzagBridgePool_;
    Pool<ZigZagBridge> zigzagTailPool_;
};
