// A day of the local calendar, kept in the preferences as yyyymmdd.
#pragma once

#include <optional>
#include <string_view>

int todayAsNumber();  // such as 20270301
void storeToday(std::string_view key);

// Calendar days from the stored day to today: negative when the clock has been set back. Nothing when no day, or an
// impossible one, is stored.
std::optional<int> daysSinceStoredDay(std::string_view key);
