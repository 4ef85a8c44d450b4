// The claim of an ended season's prize, kept on the device from the tap until an answer settles it. It carries an id
// of its own, which the backend keeps with the claimed record: a repeat of the claim is answered as the first was, so
// neither a lost answer nor a kill loses the prize or lets it count twice.
#pragma once

#include <optional>
#include <string>

#include "online/challenge/challenge_helper.h"

struct PendingClaim {
    std::string uid;
    int season = 0;
    std::string claimId;
    int gems = 0;  // the prize that the answer grants
    int magicBoxes = 0;

    void fields(auto& field) {
        field("uid", uid);
        field("season", season);
        field("claimId", claimId);
        field("gems", gems);
        field("magicBoxes", magicBoxes);
    }

    bool operator==(const PendingClaim&) const = default;

    /// The claim still waiting for its answer, if any.
    static std::optional<PendingClaim> load();
    /// Whether the waiting claim is on disk, and so may be sent.
    static bool isSaved();
    /// The claim of this player's season still waiting for its answer, if any.
    static std::optional<PendingClaim> of(const std::string& uid, int season);
    /// The pending claim of this player's season, or else a new one with a new id, once it is on disk. None while the
    /// store cannot save it, since a claim that the backend may apply must never be one that a kill makes the device
    /// forget, and none while a claim of another of the player's seasons waits for its answer.
    static std::optional<PendingClaim> start(const std::string& uid, int season, const ChallengePrize& prize);
    /// An answer settled it: it is no longer pending.
    static void settle(const PendingClaim& claim);
};
