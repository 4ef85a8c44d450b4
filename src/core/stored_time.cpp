/*
 * Writes moments as local time in whole seconds, without a zone, and reads them back as their
 * distance from the calendar's present.
 */
#include "core/stored_time.h"

#include <fmt/chrono.h>

#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"

void StoredTime::stamp(std::string_view key, std::chrono::seconds ahead) {
    const std::time_t moment = std::chrono::system_clock::to_time_t(calendar::now()) + ahead.count();
    prefs::setString(key, fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::localtime(moment)));
}

std::optional<std::chrono::seconds> StoredTime::age(std::string_view key) {
    const auto moment = calendar::parseLocal(prefs::getString(key));
    if (!moment) return std::nullopt;
    // Rounds down, also below zero: a moment half a second ahead gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(calendar::now() - *moment);
}

bool StoredTime::isWithin(std::string_view key, std::chrono::seconds limit) {
    const auto passed = age(key);
    // A moment that lies ahead has a negative age, so it is within a limit of zero or more.
    return passed && *passed < limit;
}
