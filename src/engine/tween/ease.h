// The shapes that a change can take over time.
#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// How far along a change is when `time` (0 to 1) of it has passed.
float eased(Ease ease, float time);
