/*
 * Sets the counters from the player's level and membership, tests them for each way to pay, and
 * changes them as continues are paid.
 */
#include "gameplay/run/continue_offer.h"

namespace {

constexpr float FIRST_LEVEL_WITH_FREE_CONTINUES = 3;

}  // namespace

ContinueOffer ContinueOffer::forPlayer(float level, bool isVipMember) {
    ContinueOffer offer;
    if (level < FIRST_LEVEL_WITH_FREE_CONTINUES && !isVipMember) offer.freeLeft_ = 0;
    return offer;
}

ContinueOffer ContinueOffer::withoutFreeContinues() {
    ContinueOffer offer;
    offer.freeLeft_ = 0;
    return offer;
}

bool ContinueOffer::offersFree(int lap, bool isChallenge) const {
    return lap <= 1 && !isChallenge && freeLeft_ > 0;
}

bool ContinueOffer::offersAd(bool isAdReady, bool isChallenge) const {
    return isChallenge || (isAdReady && adLeft_ > 0);
}

void ContinueOffer::pay(Payment payment) {
    switch (payment) {
        case Payment::Free:
            --freeLeft_;
            // Starting from 5 and 5, two free continues leave 3 of each.
            --adLeft_;
            break;
        case Payment::Ad: --adLeft_; break;
        // The price goes 5, 10, 15, with no upper limit.
        case Payment::Gems: gemPrice_ += GEM_PRICE_STEP; break;
    }
}
