/*
 * Turns a share of time into a share of the way. Several curves are made from an "in" curve by
 * calling `eased` again with changed time.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Runs the curve backwards and upside down: `OutCubic` at 0.5 is 1 - 0.125 = 0.875.
float mirrored(Ease in, float time) {
    return 1 - eased(in, 1 - time);
}

float inThenOut(Ease in, float time) {
    return time < 0.5f ? eased(in, 2 * time) / 2 : 1 - eased(in, 2 - 2 * time) / 2;
}

// One fall and three rebounds, each a quarter as high as the one before.
float bounce(float time) {
    const float x = time * 2.75f;
    // A parabola that reaches 1 at `halfWidth` either side of its centre, so neighbouring arcs
    // meet there; the one around 1.5 dips to 0.75.
    const auto arc = [x](float centre, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - centre) * (x - centre);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float eased(Ease ease, float time) {
    constexpr float OVERSHOOT = 1.70158f;  // a tenth of the way
    if (time <= 0) return 0;
    // Makes the end exact: the elastic formula would give about 1.0005 here.
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return 1 - std::cos(time * PI / 2);
        case Ease::OutSine: return mirrored(Ease::InSine, time);
        case Ease::InOutSine: return inThenOut(Ease::InSine, time);
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return time * (2 - time);
        case Ease::InOutQuad: return inThenOut(Ease::InQuad, time);
        case Ease::InCubic: return time * time * time;
        case Ease::OutCubic: return mirrored(Ease::InCubic, time);
        case Ease::InQuart: return time * time * time * time;
        // Goes below 0 on its way: about -0.088 at 0.5.
        case Ease::InBack: return time * time * ((OVERSHOOT + 1) * time - OVERSHOOT);
        case Ease::OutBack: return mirrored(Ease::InBack, time);
        case Ease::OutElastic: return 1 - std::exp2(-10 * time) * std::cos(time * 2 * PI / 0.3f);
        case Ease::OutBounce: return bounce(time);
    }
    return time;
}
