#include "engine/scene/frame.h"

namespace frame {
namespace {

int64_t frames = 0;
double scaledFrames = 0;
float currentScale = 1;

}  // namespace

int64_t count() {
    return frames;
}

float delta() {
    return STEP * currentScale;
}

double time() {
    return scaledFrames / RATE;
}

double unscaledTime() {
    return double(frames) / RATE;
}

double moment() {
    return double(frames - 1) / RATE;
}

float timeScale() {
    return currentScale;
}

void setTimeScale(float scale) {
    currentScale = scale;
}

void advance() {
    ++frames;
    scaledFrames += currentScale;
}

}  // namespace frame
