// The HUD of every play scene. It holds no rules: the run controllers tell it what to show.
#pragma once

#include <array>
#include <vector>

#include "core/events.h"
#include "engine/scene/component.h"
#include "gameplay/hud/accuracy_fx.h"
#include "gameplay/hud/hud_effects.h"
#include "gameplay/hud/tap_to_start.h"

class ButtonTouchDown;
class CanvasGroup;
class GemCounter;
class HudEffects;
class Label;
class ParticleSystem;
class ProgressBar;
class ProgressDustController;
class TextCounter;
class TwoStateObject;

class IngameCanvas : public Listening<Component, int, UpdateSpeedEvent, TouchScreenPositionEvent> {
public:
    static constexpr float GROUP_DUST_OFFSET_Y = -1.4f;
    static constexpr float GROUP_DUST_OFFSET_Y_ZIGZAG = -0.53f;
    static inline Ref<IngameCanvas> instance;

    // What the view wires. The `Ref`s go when the settings or a challenge run leave them out.
    TapToStart* tapToStart = nullptr;
    HudEffects* effects = nullptr;
    Ref<ProgressDustController> groupDust;
    Ref<ProgressBar> progressBarFill;  // draws its background too
    Node* progressBarHandle = nullptr;
    Ref<Node> progressBarStarGroup;
    std::array<TwoStateObject*, 3> progressBarStars{};  // state 2 is lit
    Label* textScore = nullptr;
    Label* textLap = nullptr;
    Label* textSpeed = nullptr;           // may be absent
    TextCounter* speedCounter = nullptr;  // may be absent
    GemCounter* gemCounter = nullptr;
    CanvasGroup* buttonPause = nullptr;                    // its node carries a `ButtonTouchDown`
    TextAutoplayTutorial* textAutoplayTutorial = nullptr;  // may be absent
    TitleOnComboMapper titleOnComboMapper;
    AccuracyFxCounter* missFxCounter = nullptr;
    AccuracyFxCounter* greatFxCounter = nullptr;
    PerfectFxCounter* perfectFxCounter = nullptr;
    TitleFxOnCombo* titleFx = nullptr;
    ParticleSystem* screenTapFx = nullptr;
    ScreenTapPool listScreenTapFx;  // `screenTapFx` first

    void onCreate() override;
    void OnEvent(int code) override;
    void OnEvent(UpdateSpeedEvent event) override;
    void OnEvent(TouchScreenPositionEvent event) override;

    /// Every percent here is a share of the lap, from 0 to 1.
    void initUi(float star1Percent, float star2Percent);
    /// With a `percent` outside (0, 1], the bar goes to the last star won.
    void updateUiOnRestart(int starCount, int score, float percent);
    void fadeInTapToStart();

    void createProgressDust(float percent);
    void updateProgressBar(float percent);
    void createProgressStar(int checkpointCount);
    void updateStarCount(int starIndex);
    void fadeOutStarInProgressBar();
    void fadeInStar();

    void setTextScore(int score);
    void setTextSpeed(int numLap, int speedPercent);
    void showAccuracyFx(BeatActionAccuracy accuracy, int perfectCombo);
    void showGemCounter(int numGems);

    void onClickButtonPause();

private:
    void initProgressBar(float star1Percent, float star2Percent);
    void makeRoomForMode();
    bool showsBar() const;
    bool showsStars() const;
    bool fliesDust() const;
    float progressBarSize() const;
    void fillProgressBar(float percent);
    void onUpdateProgressBarFilling(float percent);

    void showSpeedCounter();
    void showPopup(AccuracyFxCounter& popup);
    void showTitleFxOnCombo(int perfectCombo);

    ButtonTouchDown& pauseTouch() const;
    void fadeButtonPause(float alpha, float duration);

    AccuracyFxCounter* lastAccuracyFxCounter_ = nullptr;
    size_t nextTitleIndex_ = 0;
    int shownScore_ = 0;
    bool hasMadeRoom_ = false;
};

/// The hop mode's HUD has no speed texts and no autoplay tutorial, and its first-touch overlay does not blink.
enum class HudKind { Rolling, Hop };

IngameCanvas& buildIngameCanvas(Node& root, HudKind kind = HudKind::Rolling);
