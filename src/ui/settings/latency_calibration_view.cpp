/*
 * Builds the calibration column: the stage with the ball and its markers, a hint, and the controls
 * for the trial latency. The component is added first and the builders fill in its pointers, all
 * of which it needs before it is enabled. What the hops rely on is laid down here: the order of
 * the markers, the ball's starting place and the ball's first child.
 */
#include "core/style.h"
#include "engine/audio/audio_source.h"
#include "ui/settings/latency_calibration.h"

namespace {

constexpr int MARKERS = 4;
constexpr float GROUND = -44;  // below the middle of the resting ball

// Numbers start at 1, and the last marker is gold, matching the different click that its landing
// gets. The dark pad stays visible throughout.
ItemSyncSound& buildMarker(Node& track, int number, float x) {
    const Color color = number == MARKERS ? style::GOLD : style::MINT;
    Box& marker = style::box(track, "Marker" + std::to_string(number)).size(80).floating(Anchor::Center, {x, 0});
    auto& item = marker.node().add<ItemSyncSound>();
    style::shape(marker, "Pad", style::LINE, ROUND).size(72, 12).floating(Anchor::Center, {0, GROUND});
    item.image1 = &style::image(marker, "Ring", "fx/ring").tint(color).size(88).floating();

    // Light and number share one node, so the marker can drop both at the landing with a single
    // call, while the ring outside it grows and fades.
    Box& waiting = style::box(marker, "Waiting");
    style::shape(waiting, "Light", color, ROUND)
        .glow(color.withAlpha(0.5f))
        .size(72, 12)
        .floating(Anchor::Center, {0, GROUND});
    style::label(waiting, "TextNumber", std::to_string(number), style::FONT_BODY, color);
    item.canvasGroup = &waiting.node();
    return item;
}

void buildStage(LatencyCalibration& calibration, float trackWidth) {
    const Paint sky = Paint::vertical(mix(style::NIGHT, style::VIOLET, 0.45f), style::NIGHT);
    Shape& stage = style::shape(calibration.node(), "Stage", sky, 32).outline(style::LINE).height(304);
    Box& track = style::box(stage, "Track").size(trackWidth, 80).at(Anchor::Bottom, {0, 56});
    const float start = -trackWidth / 2;
    style::shape(track, "Start", style::LINE, ROUND).size(72, 12).floating(Anchor::Center, {start, GROUND});
    for (int number = 1; number <= MARKERS; ++number) {
        // The markers are added in the order in which the ball visits them, since the hops go
        // through the list by index. A track of 400 starts at -200 and puts them at -100, 0, 100
        // and 200, the last at its right end.
        calibration.listItem.push_back(&buildMarker(track, number, start + trackWidth * float(number) / MARKERS));
    }
    calibration.ball = &style::box(track, "Ball").size(80).floating(Anchor::Center, {start, 0}).node();
    // This must stay the ball's first child: the hop moves the ball up and down and child 0
    // sideways, and the two together make the arc.
    style::image(*calibration.ball, "Planet", "planets/planet2").size(100).floating();
}

void buildControls(LatencyCalibration& calibration) {
    Box& dial = style::box(calibration.node(), "Dial").size(216);
    style::shape(dial, "Face", style::NIGHT.withAlpha(0.6f), ROUND);
    calibration.gauge = &dial.node().add<VolumeBarControl>();
    calibration.gauge->slider = &style::progressBar(dial, "Gauge").ring(12).size(FILL);
    // Empty until the component is enabled and writes the stored latency.
    calibration.textMusicLatency = &style::label(dial, "TextMusicLatency", "", 52);

    Box& row = style::row(calibration.node(), "Controls");
    Button& decrease = style::iconButton(row, "ButtonDecrease", "minus");
    Slider& slider = style::slider(row, "SliderMusicLatency");
    Button& increase = style::iconButton(row, "ButtonIncrease", "plus");
    slider.onChange(calibration, &LatencyCalibration::onMusicLatencyChanged);
    // The gauge reads the very slider that the player drags. Both pointers must be set before a
    // latency is shown, because showing it sets the slider and then has the gauge copy it.
    calibration.sliderMusicLatency = calibration.gauge->scrollbar = &slider;
    decrease.onClick(calibration, &LatencyCalibration::onClickButtonDecrease);
    increase.onClick(calibration, &LatencyCalibration::onClickButtonIncrease);
    decrease.feedback = increase.feedback = nullptr;  // their clicks would mingle with those to listen for
}

}  // namespace

LatencyCalibration& buildLatencyCalibration(Node& parent, float trackWidth) {
    Box& column = style::column(parent, "Calibration", 40);
    auto& calibration = column.node().add<LatencyCalibration>();
    // Heard even with the sound effects off: without them there is nothing to go by.
    calibration.countSound = &column.node().add<AudioSource>("metronome");
    // Used for the last marker alone; the other landings use the plain click.
    calibration.endSound = &column.node().add<AudioSource>("metronome_end");

    buildStage(calibration, trackWidth);
    style::paragraph(column, "TextHint", tr("latency_hint"));
    buildControls(calibration);
    return calibration;
}
