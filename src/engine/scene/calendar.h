// The wall clock and the local date, which tests can set.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace calendar {

using Instant = std::chrono::system_clock::time_point;

Instant now();
/// What the clock on the player's wall shows.
std::chrono::local_seconds localNow();
std::chrono::year_month_day today();

/// Makes it this instant; from here on the calendar moves with the frames, not with the system's clock.
void set(Instant instant);
/// Reads a local time written like "2027-03-01T12:00:00". Nothing for a time more than 146 years from 1970.
std::optional<Instant> parseLocal(std::string_view text);

}  // namespace calendar
