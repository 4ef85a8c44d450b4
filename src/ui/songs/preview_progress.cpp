/*
 * Moves, fades and draws the seek bar of a preview, and turns a drag or click into a seek. The
 * fill is kept in units of `progressBarSize` and scaled to the real box when painted. While
 * `isBeingDragged` is set, the finger owns the fill and playback progress is ignored.
 * `takesTouches` also tells whether the bar still belongs to a shown preview.
 */
#include "ui/songs/preview_progress.h"

#include "core/device.h"
#include "core/events.h"
#include "core/style.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

void PreviewProgress::onCreate() {
    Device::initialize();
    clear();
}

void PreviewProgress::clear() {
    // A fade still running would overwrite the alpha set below.
    tween::kill(canvasGroup);
    fill = 0;
    fill.cut();
    canvasGroup.takesTouches = false;
    canvasGroup.setAlpha(0);
}

void PreviewProgress::setProgress(float fraction) {
    // Clamped first, so a fraction of 0.5 gives 346 and one of 1.2 gives 692.
    if (!isBeingDragged) fill = clamp01(fraction) * progressBarSize;
}

void PreviewProgress::fadeIn() {
    tween::kill(canvasGroup);
    canvasGroup.takesTouches = true;
    tween::fade(canvasGroup, 1, 0.5f);
}

void PreviewProgress::fadeOut() {
    tween::kill(canvasGroup);
    // Touches end at once, although the fade takes a second. `onDragEnd` relies on this to drop a
    // late seek.
    canvasGroup.takesTouches = false;
    tween::fade(canvasGroup, 0, 1).ease(Ease::Linear);
}

void PreviewProgress::paint(Painter& painter, const Rect& rect) {
    const Rect track = Rect::around(rect.centre(), {rect.width(), 6});
    // In a box 1000 wide, a fill of 346 out of 692 reaches 500 from the left edge.
    const float reached = track.min.x + track.width() * fill.shown(node().wasCut()) / progressBarSize;
    painter.roundedRect(track, ROUND, style::LINE);
    painter.roundedRect({track.min, {reached, track.max.y}}, ROUND, style::MINT);
    painter.roundedRect(Rect::around({reached, rect.centre().y}, Vec2(isBeingDragged ? 28 : 18)), ROUND, style::TEXT);
}

float PreviewProgressHandler::follow(const PointerEvent& event) {
    // Measured across the whole screen and not the bar: x 270 on a screen 1080 wide gives 0.25.
    const float fraction = clamp01(event.screenPosition.x / screen::size().x);
    previewProgress.fill = fraction * Device::matchedWidthWidth() * 0.96f;
    return fraction;
}

// Serves clicks too, which arrive without a drag before them. The flag is cleared before the event
// goes out, so that playback can move the bar again.
void PreviewProgressHandler::onDragEnd(const PointerEvent& event) {
    const float fraction = follow(event);
    previewProgress.isBeingDragged = false;
    // A bar whose preview ended during the drag must not move another song's.
    if (previewProgress.canvasGroup.takesTouches) EventManager::TriggerEvent(SeekMusicEvent{fraction});
}

void IconPlayPause::showIconPause() {
    // A component without its signs ignores the call.
    if (!iconPlay) return;
    iconPlay->setActive(false);
    iconPause->setActive(true);
}

void IconPlayPause::showIconPlay() {
    iconPlay->setActive(true);
    iconPause->setActive(false);
}
