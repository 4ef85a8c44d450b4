/*
 * Counts ads by type and day in the preferences, as a date and a count for each type. A count
 * means something only together with its date: an older date reads as zero, and a later one as the
 * full cap.
 */
#include "services/ad_limiter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/io/prefs.h"
#include "state/stored_day.h"

namespace {

struct Limit {
    std::string name;
    int cap;

    std::string dateKey() const { return "counted_ad_date" + name; }
    std::string countKey() const { return "counted_ad" + name; }
};

Limit adLimit(AdLimiter::AdType type) {
    switch (type) {
        case AdLimiter::AdType::Gems: return {"Gems", 5};
        case AdLimiter::AdType::Challenge: return {"Challenge", 10};
        // In effect no limit.
        default: return {"Spinner", std::numeric_limits<int>::max()};
    }
}

// Leaves room to count one more.
int storedCount(const Limit& limit) {
    return std::clamp(prefs::getInt(limit.countKey()), 0, std::numeric_limits<int>::max() - 1);
}

}  // namespace

void AdLimiter::countAd(AdType type) {
    const Limit limit = adLimit(type);
    const int date = prefs::getInt(limit.dateKey());
    // For Gems, an older date gives 1, today's date with 3 stored gives 4, and a later date gives
    // 5. Today's date is then stored, so in that last case the rest of today stays used up.
    const int counted = date < todayAsNumber() ? 1 : date > todayAsNumber() ? limit.cap : storedCount(limit) + 1;
    prefs::setInt(limit.countKey(), counted);
    prefs::setInt(limit.dateKey(), todayAsNumber());
}

int AdLimiter::getCountedAds(AdType type) {
    const Limit limit = adLimit(type);
    const int date = prefs::getInt(limit.dateKey());
    if (date < todayAsNumber()) return 0;
    // Counting does not stop at the cap, so the stored count can be above it.
    return date > todayAsNumber() ? limit.cap : std::min(limit.cap, storedCount(limit));
}

bool AdLimiter::isLimited(AdType type) {
    return getCountedAds(type) >= adLimit(type).cap;
}
