// The pieces that the settings page and the settings popup are both made of.
#pragma once

#include "core/style.h"

namespace settingRows {

inline constexpr float GAP = 8;

/// A column of rows that belong together.
Box& group(Node& parent, std::string name);
/// A row that leads somewhere, with room for the present value.
Button& entry(Node& parent, std::string name, std::string_view icon, Text text);
Label& valueOf(Button& entry);
/// A row that leads out of the game. Without an address it stays hidden.
Button& link(Node& parent, std::string name, std::string_view icon, Text text, const std::string& address);

}  // namespace settingRows
