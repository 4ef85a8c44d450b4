/*
 * Tells whether ads hold back, and keeps the gem bonus time in memory only.
 */
#include "services/ad_helper.h"

#include "engine/io/prefs.h"
#include "engine/scene/frame.h"

namespace {

float lastGemBonus = 0;

}  // namespace

bool AdHelper::isFirstSession() {
    return prefs::getInt("num_sessions") == 1;
}

bool AdHelper::checkFirstSessionForNoAds() {
    // In session 1 this holds at 119 seconds and ends at 120.
    return isFirstSession() && frame::time() < FIRST_SESSION_NO_AD_DURATION;
}

float AdHelper::lastTimestampGettingGemBonus() {
    return lastGemBonus;
}

void AdHelper::setLastTimestampGettingGemBonus(float seconds) {
    lastGemBonus = seconds;
}
