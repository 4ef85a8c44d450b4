// What the pieces of the HUD have in common. They must be legible over dark and pale worlds alike.
#pragma once

#include "core/style.h"

namespace hud {

/// Canvas units in one unit of `HudEffects`, on the reference screen.
inline constexpr float UNIT = 128;
inline constexpr Color SHADE = style::NIGHT.withAlpha(0.72f);

/// With a dark halo.
Label& label(Node& parent, std::string name, Text text, float fontSize, Color color = style::TEXT);
/// Slanted capitals, for what the game calls out.
Label& shout(Node& parent, std::string name, Text text, float fontSize, Color color);
/// Lighter at the top.
Paint sheen(Color color);
/// A soft light behind what is added after it.
Image& flare(Node& parent, Color color, Vec2 size);

/// Swells the node at once and lets it settle.
void punch(Node& node, float scale);
/// Keeps the node swelling and shrinking, even while the tweens are paused.
void throb(Node& node, float amount, float period);

}  // namespace hud
