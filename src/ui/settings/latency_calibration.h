// Setting the music latency by ear: a ball hops along a row of markers, and a click is played ahead of each landing by
// the trial latency. The latency is right when the two are heard and seen together.
#pragma once

#include <string>
#include <vector>

#include "core/game_setting.h"
#include "engine/tween/tween.h"
#include "engine/ui/build.h"

class AudioSource;

/// One marker.
class ItemSyncSound : public Component {
public:
    void recycle();
    void fadeOut();

    Image* image1 = nullptr;
    Node* canvasGroup = nullptr;  // shown while the marker waits for the ball
};

/// Mirrors the bar that the player drags onto a gauge.
class VolumeBarControl : public Component {
public:
    void ScrollBarValueChange() { slider->setValue(scrollbar->value()); }

    ProgressBar* slider = nullptr;
    Slider* scrollbar = nullptr;
};

class LatencyCalibration : public Component {
public:
    static constexpr float MAX_LATENCY = GameSetting::MAX_LATENCY;  // seconds, like all that follow
    static constexpr float STEP = 0.02f;
    static constexpr float HOP_TIME = 0.75f;
    static constexpr float REST_TIME = 1;
    static constexpr float offsetTime = 0.02f;
    static constexpr TweenId tweenId = "sync_sound";

    /// "0.25s".
    static std::string format(float latency);

    /// Stops the ball and gives the preview back.
    void end();
    /// Stores the trial latency. False if there was nothing new to store.
    bool saveValue();

    void onMusicLatencyChanged();
    void onClickButtonDecrease();
    void onClickButtonIncrease();

    void onCreate() override;
    /// Starts from the stored latency, silences the song preview and, after a rest, lets the ball hop.
    void onEnable() override;

    float musicLatencyTemp = 0;

    AudioSource* countSound = nullptr;
    AudioSource* endSound = nullptr;
    Node* ball = nullptr;  // hops on the spot, while its first child travels
    std::vector<ItemSyncSound*> listItem;
    Slider* sliderMusicLatency = nullptr;
    VolumeBarControl* gauge = nullptr;
    Label* textMusicLatency = nullptr;

private:
    void setLatencyToSlider(float latency);
    void resetPosition();
    void resetTheSyncing();
    void playTheSyncing();
    void land();
    void after(float seconds, std::function<void()> call);

    float ballStartPosX_ = 0;
    size_t beatCount_ = 0;
};

/// A column. The ball's track is that wide.
LatencyCalibration& buildLatencyCalibration(Node& parent, float trackWidth);
