// The game's base colours. They live on this floor so that the desktop's own cards and notices wear them too;
// views take them from core/style.h.
#pragma once

#include "engine/scene/math.h"

namespace palette {

inline constexpr Color night = Color::hex(0x09031A);
inline constexpr Color card = Color::hex(0x1B1240);
inline constexpr Color line = Color::hex(0x35276B);
inline constexpr Color text = Color::hex(0xF4F1FF);
inline constexpr Color quiet = Color::hex(0xA79CD3);
inline constexpr Color mint = Color::hex(0x35F0C8);  // the one main action of a screen
inline constexpr Color rose = Color::hex(0xFF4F9A);  // gems
inline constexpr Color gold = Color::hex(0xFFCD55);  // stars and records

}  // namespace palette
