/*
 * Moves the bend's sizes to new values, either over time or at once. Both ways first stop the
 * change under way, which is found by an id that all controllers share.
 */
#include "worlds/scenery/curve_controller.h"

#include "engine/render/environment.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"

namespace {

constexpr TweenId CURVED = "curved";

float drawUpDownOffset(float upDownSize) {
    return rng::range(0.05f, 0.2f) * std::abs(upDownSize);
}

}  // namespace

float curveProgress(int curveLevel) {
    // Level 6 gives 0.5, and levels past 11 stay at 1.
    return std::min(float(curveLevel - 1) / 10, 1.0f);
}

void CurveController::updateTheCurveParams(float upDownSize, float leftRightSize, int curveLevel) {
    stopUpdating();
    const Vec3 from{bend_.upDownSize, bend_.leftRightSize, bend_.upDownOffset};
    const Vec3 to{upDownSize, leftRightSize, drawUpDownOffset(upDownSize)};
    // The size with the longer way sets the time, at 4 units a second times the progress: 20 units
    // at level 6 take 20 / 2 = 10 seconds. Level 1 would divide by zero.
    const float duration = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / (4 * curveProgress(curveLevel));
    const auto apply = [this, from, to](float share) {
        const Vec3 now = glm::mix(from, to, share);
        bend_.upDownSize = now.x;
        bend_.leftRightSize = now.y;
        bend_.upDownOffset = now.z;
    };
    tween::value(*this, 0, 1, duration, apply).ease(Ease::Linear).id(CURVED);
}

void CurveController::updateTheCurveParamsImmediately(float upDownSize, float leftRightSize) {
    stopUpdating();
    bend_.upDownSize = upDownSize;
    bend_.upDownOffset = drawUpDownOffset(upDownSize);
    bend_.leftRightSize = leftRightSize;
    bend_.leftRightOffset = 0;
    bend_.cut();
}

void CurveController::stopUpdating() {
    tween::kill(CURVED);
}
