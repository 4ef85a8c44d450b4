// What a platform was laid for, and the colours it wears.
#pragma once

#include "engine/scene/math.h"

struct PlatformData {
    int noteIndex = 0;  // 0 for the first platform of every lap
    /// Floating: x in lanes, unbounded. Zigzag: the heading, -1 left, 0 ahead, 1 right.
    int lane = 0;
    /// The change of lane from the platform before. Rush: the side of the road that is free at the segment's end.
    int direction = 0;
    int nextLane = 0;  // zigzag: the heading of the following platform
};

struct PlatformColor {
    Color fill;
    Color outline;
    Color glow;
};

inline constexpr float LANE_SPACE = 1;
inline constexpr float RUSH_LANE_SPACE = 0.28f;  // from the middle of the road to either side
inline constexpr float ZIGZAG_LANE_YAW = 45;     // degrees
/// Where the zigzag path runs straight on, a leg ends this far beyond its perfect point, and a gap follows.
inline constexpr float ZIGZAG_PERFECT_POINT_OFFSET = 0.392f;
inline constexpr float ZIGZAG_DASH_SPACE = 0.392f;
