// What a run may still pay for a continue with after a fall, and the rules of the offer: which ways it shows, and what
// each continue uses up. The run keeps one record from its start. A rolling run keeps it over a restart too; a hop
// run's restart opens its scene anew, with a new offer.
#pragma once

class ContinueOffer {
public:
    static constexpr int FREE_CONTINUES = 5;
    static constexpr int AD_CONTINUES = 5;
    static constexpr int FIRST_GEM_PRICE = 5;
    static constexpr int GEM_PRICE_STEP = 5;

    enum class Payment { Free, Ad, Gems };

    /// Free continues come from level 3 on, and at any level to a VIP member.
    static ContinueOffer forPlayer(float level, bool isVipMember);
    /// Hop runs have no free continues, not even for a VIP member.
    static ContinueOffer withoutFreeContinues();

    int freeLeft() const { return freeLeft_; }
    int adLeft() const { return adLeft_; }
    /// Of the next continue for gems.
    int gemPrice() const { return gemPrice_; }

    /// Only on the first lap, and never in a challenge.
    bool offersFree(int lap, bool isChallenge) const;
    /// A challenge offers nothing else; elsewhere an ad needs to be ready.
    bool offersAd(bool isAdReady, bool isChallenge) const;
    bool offersGems(bool isChallenge) const { return !isChallenge; }

    /// A free continue uses up an ad continue too, and each continue for gems costs more than the last.
    void pay(Payment payment);

private:
    int freeLeft_ = FREE_CONTINUES;
    int adLeft_ = AD_CONTINUES;
    int gemPrice_ = FIRST_GEM_PRICE;
};
