// The director of the rush road: it supplies the segments, changes the road's colour and swings the world about.
#pragma once

#include <memory>

#include "core/events.h"
#include "engine/tween/tween.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/pool.h"

class AudioSource;
class CompletionGateTube;
class RushPlatform;
class WorldBend;
struct Material;

/// One colouring of the road.
struct ColorPack {
    Color bgColor;
};

class ThemeRushDirector : public Listening<Component, int, EnterNewLapEvent, UpdateStarCount, BeatActionEvent>,
                          public PlatformFactory {
public:
    /// Of the swings, the pauses between them and the camera's turns.
    static constexpr TweenId curveTweenId = 82019;

    Prefab<RushPlatform> platformPrefab;
    std::shared_ptr<Material> roadMaterial;
    CompletionGateTube* completionGate = nullptr;
    Ref<AudioSource> soundEnterGate;  // may be absent
    Node* playerCamera = nullptr;     // its parent is turned too
    WorldBend* bend = nullptr;
    std::vector<ColorPack> roadColors;
    /// The least number of seconds from one change of colour to the next by a Perfect; other beats wait twice as long.
    float groupUpdateInterval = 4;

    int currentColorIndex = 0;

    void initPlatformPool(Node& platformContainer) override;
    VirtualPlatform& getAvailablePlatform() override { return platformPool_.take(); }
    void returnPlatformToPool(VirtualPlatform& platform) override { platformPool_.give(platform); }
    CompletionGate& getCompletionGate() override;

    void onCreate() override;
    void OnEvent(int code) override;
    void OnEvent(EnterNewLapEvent event) override;
    void OnEvent(UpdateStarCount event) override;
    void OnEvent(BeatActionEvent event) override;

private:
    void initCompletionGate();

    void setRoadColor(Color color);
    /// A change is under way, or the gate, which has the road's colour, stands ahead.
    bool isSwitchingColor() const { return isGateAhead_ || colorChange_.isActive(); }
    void switchColor(float time);

    /// Sets the limits of the swings to come, for a level from 1 (flat) to 11.
    void calculateCurveSize(int multiple);
    void changeCurveSize();
    void changeCurveSizeDelayed(float least, float most);
    void turnCamera(float leftRightSize);
    void straighten();

    Pool<VirtualPlatform> platformPool_;

    Tween colorChange_;
    bool isGateAhead_ = false;
    double lastTimeSwitchColor_ = 0;

    float curveLeftRightMax_ = 0;
    float curveUpDownMax_ = 0;
    float curveUpdateSpeed_ = 0;        // of the bend's sizes, a second
    float camRotationUpdateSpeed_ = 0;  // degrees a second
};
