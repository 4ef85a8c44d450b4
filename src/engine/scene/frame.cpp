/*
 * Counts frames and derives the game's times from the counts; a held `Stillness` stops only the
 * scaled count.
 */
#include "engine/scene/frame.h"

#include "engine/io/log.h"

namespace frame {
namespace {

int64_t frames = 0;
double scaledFrames = 0;
int reasonsHeld = 0;  // the `Stillness`es held

}  // namespace

int64_t count() {
    return frames;
}

float delta() {
    return STEP * timeScale();
}

double time() {
    return scaledFrames / RATE;
}

double unscaledTime() {
    return double(frames) / RATE;
}

double moment() {
    // This is 0 in the first frame, and -1/60 before it.
    return double(frames - 1) / RATE;
}

float timeScale() {
    return reasonsHeld > 0 ? 0.0f : 1.0f;
}

void Stillness::hold() {
    // Holding twice counts once, so a single release undoes it.
    if (isHeld_) return;
    isHeld_ = true;
    ++reasonsHeld;
    Log::debug("The time stands still: {}", why_);
}

void Stillness::release() {
    if (!isHeld_) return;
    isHeld_ = false;
    --reasonsHeld;
    Log::debug("The time no longer stands still for: {}", why_);
}

void advance() {
    ++frames;
    scaledFrames += timeScale();
}

}  // namespace frame
