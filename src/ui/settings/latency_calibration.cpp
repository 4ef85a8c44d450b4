/*
 * Runs the hopping ball, its clicks and the trial latency. Each hop starts the two movements and
 * schedules one click; the landing starts the next hop or, after the last marker, a rest and a new
 * round. The hops and delayed calls share one tween id, so end can stop the loop in one call, and
 * all run on unscaled time. The trial latency stays in musicLatencyTemp until saveValue stores it.
 */
#include "ui/settings/latency_calibration.h"

#include <fmt/format.h>

#include "core/game_setting.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "music/song_previewer.h"
#include "services/analytic_helper.h"
#include "ui/songs/song_start.h"

namespace {

constexpr float HOP_HEIGHT = 100;
constexpr float POP_TIME = 0.05f;

}  // namespace

// The fade runs on the image and the growth on its node, so both need their own kill; a tween left
// running would overwrite the values reset here.
void ItemSyncSound::recycle() {
    tween::kill(*image1);
    tween::kill(image1->node());
    image1->node().setScale(1);
    image1->setAlpha(1);
    canvasGroup->setActive(true);
}

void ItemSyncSound::fadeOut() {
    tween::scale(image1->node(), 1.4f, POP_TIME).unscaled();
    tween::fade(image1, 0, POP_TIME).ease(Ease::Linear).unscaled();
    canvasGroup->setActive(false);
}

std::string LatencyCalibration::format(float latency) {
    return fmt::format("{:.2f}s", latency);
}

// Remembers where the builder put the ball, before any hop, as the zero point for all travel.
void LatencyCalibration::onCreate() {
    ballStartPosX_ = ball->localPosition().x;
}

void LatencyCalibration::onEnable() {
    setLatencyToSlider(GameSetting::musicLatency());
    resetPosition();
    after(REST_TIME, [this] { playTheSyncing(); });
    songStart::pausePreview();
}

void LatencyCalibration::end() {
    tween::kill(tweenId);
    if (GameSetting::autoPreview() && SongPreviewer::instance()) SongPreviewer::instance()->unpause();
}

bool LatencyCalibration::saveValue() {
    if (musicLatencyTemp == GameSetting::musicLatency()) return false;
    GameSetting::setMusicLatency(musicLatencyTemp);
    AnalyticHelper::logEventSetMusicLatency(musicLatencyTemp);
    return true;
}

// The trial latency

void LatencyCalibration::setLatencyToSlider(float latency) {
    musicLatencyTemp = latency;
    // The slider works in shares of the maximum, from 0 to 1. It is set before the gauge, which
    // copies its value.
    sliderMusicLatency->setValue(latency / MAX_LATENCY);
    gauge->ScrollBarValueChange();
    textMusicLatency->setText(format(latency));
}

void LatencyCalibration::onMusicLatencyChanged() {
    setLatencyToSlider(sliderMusicLatency->value() * MAX_LATENCY);
}

void LatencyCalibration::onClickButtonDecrease() {
    // Near the ends the step is cut short: 0.01 s less 0.02 s gives 0, not a negative latency.
    setLatencyToSlider(std::max(0.0f, sliderMusicLatency->value() * MAX_LATENCY - STEP));
}

void LatencyCalibration::onClickButtonIncrease() {
    setLatencyToSlider(std::min(MAX_LATENCY, sliderMusicLatency->value() * MAX_LATENCY + STEP));
}

// The hops

void LatencyCalibration::after(float seconds, std::function<void()> call) {
    tween::after(*this, seconds, std::move(call)).unscaled().id(tweenId);
}

void LatencyCalibration::resetPosition() {
    ball->setLocalPosition({ballStartPosX_, 0, 0});
    ball->child(0).setLocalPosition({0, 0, 0});
    for (ItemSyncSound* item : listItem) item->recycle();
    beatCount_ = 0;
}

void LatencyCalibration::resetTheSyncing() {
    resetPosition();
    playTheSyncing();
}

void LatencyCalibration::playTheSyncing() {
    // Measured from the start and not from the last marker, because the child keeps its offset
    // between hops. With markers 100 apart the targets are 100, 200, 300 and 400.
    const float travel = listItem[beatCount_]->node().localPosition().x - ballStartPosX_;
    tween::moveLocalX(ball->child(0), travel, HOP_TIME).ease(Ease::Linear).unscaled().id(tweenId);
    // Up and down take half the hop time each, so the ball is back on the ground just as its child
    // reaches the marker.
    tween::moveLocalY(*ball, HOP_HEIGHT, HOP_TIME / 2).loops(2, Loop::Yoyo).unscaled().id(tweenId).onComplete([this] {
        land();
    });

    // The delayed call comes at the first frame after its time; the click is heard at that time itself.
    AudioSource* click = beatCount_ + 1 == listItem.size() ? endSound : countSound;
    // With a trial latency of 0.25 s the click is due 0.75 - 0.25 + 0.02 = 0.52 s after take-off,
    // so 0.23 s before the landing.
    const float delay = HOP_TIME - musicLatencyTemp + offsetTime;
    after(delay, [click, due = audio::now() + delay] { click->playAt(due); });
}

void LatencyCalibration::land() {
    // The count moves on before the test, so after the last marker it equals the list's size and
    // no hop reads past the end.
    listItem[beatCount_++]->fadeOut();
    if (beatCount_ < listItem.size()) return playTheSyncing();
    after(REST_TIME, [this] { resetTheSyncing(); });
}
