// What the hop platforms are made of.
#pragma once

#include "engine/scene/math.h"

class Node;
class PlatformHop;

/// Drawing orders above the tops, which take 48 to 101.
inline constexpr int HOP_MARKER_ORDER = 104;
inline constexpr int HOP_PICK_UP_ORDER = 110;
inline constexpr int HOP_BALL_ORDER = 120;

/// A pad's depth, as a share of its width.
inline constexpr float HOP_PAD_DEPTH = 0.8f;
/// A skin's pictures are this many pads wide and deep: the rest is for the glow.
inline constexpr float HOP_SKIN_SIZE = 1.5f;

/// Gives the platform its container, square, collider and marker. Returns the square, within which the pad is one unit
/// wide and deep, with its top at height 0.
Node& wirePlatformHop(PlatformHop& platform, Color marker);

/// The platform of the worlds whose colour packs bring its skins.
PlatformHop& buildPlatformHop(Node& parent, Color marker);
