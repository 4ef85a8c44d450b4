// The stars and the light that the popups of a run celebrate with. All of it moves whatever the time scale.
#pragma once

#include <array>

#include "core/style.h"

inline constexpr float STAR_ARC_HEIGHT = 184;

/// Three sockets in an arc, floating over the centre of the parent. Returns the gold stars that lie in them.
std::array<Node*, 3> buildStarArc(Node& parent);
/// Sparks that keep drifting out from the centre of the parent, as far as an ellipse of those radii.
Node& buildSparkles(Node& parent, Vec2 reach);
/// A glow, turning rays and sparkles, floating over the centre of the parent.
Node& buildSunShine(Node& parent, float side);
/// A ring of light that spreads once from the centre of the parent, each time that it is shown.
Node& buildShockwave(Node& parent, float side, float seconds);
