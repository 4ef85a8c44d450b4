/*
 * Tells the time from the system clock until an instant is set, then from that instant plus the
 * frames' unscaled time. The local time and date both build on `now`, so they follow a set instant
 * too.
 */
#include "engine/scene/calendar.h"

#include <ctime>
#include <string>

#include "engine/scene/frame.h"

namespace calendar {
namespace {

using namespace std::chrono;

std::optional<Instant> launchInstant;

system_clock::duration sinceLaunch() {
    return round<system_clock::duration>(duration<double>(frame::unscaledTime()));
}

}  // namespace

Instant now() {
    return launchInstant ? *launchInstant + sinceLaunch() : system_clock::now();
}

local_seconds localNow() {
    const std::time_t stamp = system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&stamp, &local);
    return local_seconds(std::chrono::seconds(stamp + local.tm_gmtoff));
}

year_month_day today() {
    return year_month_day(floor<days>(localNow()));
}

void set(Instant instant) {
    // Set to 12:00:00 after 90 frames, this stores 11:59:58.5; 60 frames later `now` gives
    // 12:00:01.
    launchInstant = instant - sinceLaunch();
}

std::optional<Instant> parseLocal(std::string_view text) {
    const std::string terminated(text);
    std::tm local{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (!rest || *rest) return std::nullopt;
    // Lets `mktime` work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&local);
    // Half of what the clock can hold either side of 1970, so that the time between any two such instants fits too.
    constexpr std::time_t FARTHEST = duration_cast<seconds>(system_clock::duration::max()).count() / 2;
    // `mktime` returns -1 on failure, so the second before 1970 UTC is refused too.
    if (stamp == -1 || stamp < -FARTHEST || stamp > FARTHEST) return std::nullopt;
    return system_clock::from_time_t(stamp);
}

}  // namespace calendar
