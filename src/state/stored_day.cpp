/*
 * Turns calendar days into plain yyyymmdd integers for the preferences and back into a distance in
 * days.
 */
#include "state/stored_day.h"

#include <chrono>

#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"

int todayAsNumber() {
    const auto today = calendar::today();
    return int(today.year()) * 10000 + int(unsigned(today.month()) * 100 + unsigned(today.day()));
}

void storeToday(std::string_view key) {
    prefs::setInt(key, todayAsNumber());
}

std::optional<int> daysSinceStoredDay(std::string_view key) {
    using namespace std::chrono;
    const int stored = prefs::getInt(key);
    if (stored <= 0 || stored > 9999'12'31) return std::nullopt;
    // 20270301 splits into 2027, 3 and 1; ok() then turns down days such as 20270230.
    const year_month_day date{year(stored / 10000), month(stored / 100 % 100), day(stored % 100)};
    if (!date.ok()) return std::nullopt;
    // Whole dates are subtracted, so 23:59 to 00:01 counts as one day.
    return int((local_days(calendar::today()) - local_days(date)).count());
}
