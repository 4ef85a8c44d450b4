#include "online/challenge/pending_claim.h"

#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "online/client/cloud_call.h"

namespace {

constexpr const char* KEY = "pending_challenge_claim";

}  // namespace

std::optional<PendingClaim> PendingClaim::load() {
    return json::read<PendingClaim>(prefs::getString(KEY));
}

bool PendingClaim::isSaved() {
    return prefs::isSaved(KEY);
}

std::optional<PendingClaim> PendingClaim::of(const std::string& uid, int season) {
    std::optional<PendingClaim> pending = load();
    if (pending && (pending->uid != uid || pending->season != season)) return std::nullopt;
    return pending;
}

std::optional<PendingClaim> PendingClaim::start(const std::string& uid, int season, const ChallengePrize& prize) {
    // One claim waits at a time: another season's must be settled first, or its prize would be forgotten.
    if (const std::optional<PendingClaim> waiting = load();
        waiting && waiting->uid == uid && waiting->season != season) {
        return std::nullopt;
    }
    std::optional<PendingClaim> claim = of(uid, season);
    if (!claim) {
        claim = PendingClaim{uid, season, cloud::newRequestId(), prize.gems, prize.magicBoxes};
        prefs::setString(KEY, json::write(*claim));
    }
    prefs::commit();
    if (!isSaved()) return std::nullopt;
    return claim;
}

void PendingClaim::settle(const PendingClaim& claim) {
    if (load() == claim) prefs::deleteKey(KEY);
}
