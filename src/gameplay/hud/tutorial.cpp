/*
 * Drives one tutorial step, a flat bubble that follows the height of a node in the world.
 * showTextGuide starts a countdown that ends by asking for the tap, showTextEnding swaps the
 * bubble for the closing words, and fadeAway removes the whole step. The steps share latestStep: a
 * new one sends the old one away, and only the newest moves its bubble. Completions are counted
 * per mode in the preferences.
 */
#include "gameplay/hud/tutorial.h"

#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "gameplay/hud/hud_style.h"
#include "gameplay/run/game_controller.h"

namespace {

constexpr float FADE_TIME = 0.3f;
constexpr float BUBBLE_WIDTH = 232;
// The bubble keeps to one side of the track, clear of the progress bar and the judgement.
constexpr float BUBBLE_X = 180;
constexpr float BUBBLE_MIN_Y = -120;
constexpr float BUBBLE_MAX_Y = 150;
constexpr float ZIGZAG_DROP = 150;  // below the corner, for the path goes on to the bubble's side

Ref<Tutorial> latestStep;

// Part of the saved data: a changed prefix or mode name would start the count afresh.
std::string completionsKey(GameMode mode) {
    return "launch_tutorial" + gameModeName(mode);
}

}  // namespace

bool Tutorial::checkTutorialAlreadyLaunched(GameMode mode) {
    return prefs::getInt(completionsKey(mode)) > 1;
}

void Tutorial::setTutorialAlreadyLaunched(GameMode mode) {
    prefs::setInt(completionsKey(mode), prefs::getInt(completionsKey(mode)) + 1);
}

void Tutorial::onCreate() {
    if (latestStep) latestStep->fadeAway();
    latestStep = this;
}

void Tutorial::lateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera || latestStep.get() != this) return;
    const Vec3 seen = camera->worldToScreen(node().position());
    // Behind the camera the projection means nothing, so the bubble stays where it is.
    if (seen.z <= 0) return;
    const float height = std::clamp(Canvas::fromScreen(seen).y, BUBBLE_MIN_Y, BUBBLE_MAX_Y);
    // Taken off after the clamp, so a projected height of 200 becomes 150, and in zigzag 0.
    const float drop = GameController::mode() == GameMode::ZigZag ? ZIGZAG_DROP : 0;
    const Vec3 place(std::copysign(BUBBLE_X, side), height - drop, 0);
    // The first placement jumps straight to the spot. After that each frame covers 15% of what is
    // left: from 100 away to 85, then 72.25.
    const float pull = std::exchange(isPlaced_, true) ? 0.15f : 1;
    bubble->node().setLocalPosition(glm::mix(bubble->node().localPosition(), place, pull));
}

void Tutorial::showTextGuide(int index, float countdownSeconds) {
    // An index out of range falls back to the nearest guide, so the list must hold at least one.
    Label& guide = *textGuides[std::clamp<int>(index, 0, std::ssize(textGuides) - 1)];
    bubble->shown(true);
    guide.shown(true);
    // The extra second makes up for the loop stopping below 1. For 2.5 it starts at 3.5, shows 3
    // for half a second, then 2 and 1 for a second each, and ends after 2.5.
    startRoutine(countdown(countdownSeconds + 1, guide));
}

Routine Tutorial::countdown(float seconds, Label& guide) {
    for (int shown = 0; seconds >= 1; seconds -= frame::delta()) {
        // Text and punch change only when the whole number does, not on every frame.
        if (const int whole = static_cast<int>(seconds); whole != std::exchange(shown, whole)) {
            textCountdown->setText(std::to_string(whole));
            hud::punch(*textCountdown, 1.4f);
        }
        co_await nextFrame();
    }
    textCountdown->hidden();
    guide.hidden();
    textTap->setActive(true);
}

void Tutorial::showTextEnding() {
    bubble->hidden();
    groupEnding->shown(true);
}

void Tutorial::destroyDelayed(float delayed) {
    // The fade counts towards the delay: 2 seconds are 1.7 of waiting and 0.3 of fading. A delay
    // below 0.3 starts the fade at once.
    tween::after(*this, std::max(delayed - FADE_TIME, 0.0f), [this] { fadeAway(); }).unscaled();
}

void Tutorial::fadeAway() {
    // Drops a fade still waiting from destroyDelayed, since a newer step may get here first.
    tween::kill(*this);
    tween::fade(groupEnding, 0, FADE_TIME).unscaled();
    tween::fade(bubble, 0, FADE_TIME).unscaled().onComplete([this] { node().destroy(); });
}

namespace {

Text firstGuide(GameMode mode) {
    if (mode == GameMode::PlanetRush) return tr("tutorial_switch_lane");
    return tr(mode == GameMode::ZigZag ? "tutorial_turn" : "tutorial_jump");
}

// It eases in by an animator, not a tween: the run may pause all tweens before it is fully there.
Shape& addBalloon(Node& parent, float width) {
    Shape& balloon = ui::shape(parent, "Balloon", style::CARD.withAlpha(0.9f), style::RADIUS).outline(style::MINT, 3);
    balloon.size(width, FIT).padding(16, 20).column(4);
    style::fadeStates(balloon, 0.7f);
    return balloon;
}

}  // namespace

Tutorial& buildTutorial(Node& parent) {
    auto& tutorial = parent.addChild("Tutorial").add<Tutorial>();
    // One above the HUD's own order, so the bubble is drawn over it.
    Canvas& canvas = ui::canvas(tutorial.node(), "TutorialCanvas", style::ORDER_SCENE + 1);

    tutorial.bubble = &CanvasGroup::of(ui::box(canvas, "Bubble").size(FIT).hidden());
    Shape& balloon = addBalloon(*tutorial.bubble, BUBBLE_WIDTH);
    // The order here is the index that showTextGuide takes: 0 for the mode's move, 1 for waiting,
    // 2 for listening.
    for (const Text& words : {firstGuide(GameController::mode()), tr("tutorial_wait"), tr("tutorial_listen")}) {
        tutorial.textGuides.push_back(&style::label(balloon, "TextGuide", words).wrap().width(FILL).hidden());
    }
    tutorial.textCountdown = &style::label(balloon, "TextCountdown", "", 72, style::MINT);
    Box& tap = ui::column(balloon, "Tap", 8).hidden();
    hud::throb(style::icon(tap, "hand", 80), -0.2f, 0.6f);
    hud::shout(tap, "TextTap", tr("tutorial_tap"), 48, style::MINT);
    tutorial.textTap = &tap.node();

    tutorial.groupEnding = &CanvasGroup::of(ui::box(canvas, "Ending").size(FIT).at(Anchor::Bottom, {0, 160}).hidden());
    Shape& ending = addBalloon(*tutorial.groupEnding, 520);
    hud::shout(ending, "TextWellDone", tr("tutorial_well_done"), 48, style::GOLD);
    style::label(ending, "TextEnding", tr("tutorial_ending")).wrap().width(FILL);
    return tutorial;
}
