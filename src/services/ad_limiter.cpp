#include "services/ad_limiter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"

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
        default: return {"Spinner", std::numeric_limits<int>::max()};
    }
}

// Such as 20270301.
int today() {
    const auto date = calendar::today();
    return int(date.year()) * 10000 + int(unsigned(date.month()) * 100 + unsigned(date.day()));
}

}  // namespace

void AdLimiter::countAd(AdType type) {
    const Limit limit = adLimit(type);
    const int date = prefs::getInt(limit.dateKey());
    const int stored = std::min(prefs::getInt(limit.countKey()), std::numeric_limits<int>::max() - 1);
    prefs::setInt(limit.countKey(), date < today() ? 1 : date > today() ? limit.cap : stored + 1);
    prefs::setInt(limit.dateKey(), today());
}

int AdLimiter::getCountedAds(AdType type) {
    const Limit limit = adLimit(type);
    const int date = prefs::getInt(limit.dateKey());
    if (date < today()) return 0;
    return date > today() ? limit.cap : std::min(limit.cap, prefs::getInt(limit.countKey()));
}

bool AdLimiter::isLimited(AdType type) {
    return getCountedAds(type) >= adLimit(type).cap;
}
