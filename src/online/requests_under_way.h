// The requests on their way to the backend that carry the player's records, or claim a prize, and what each carries.
//
// One rule holds for all that the pending-sync store keeps: what a request carries stays in the store while the
// request is under way, and no other request takes it meanwhile. Its answer settles it: an accepted one takes out of
// the store only what the request carried, as it was carried; a refused one leaves it for a later request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/challenge/challenge_data.h"
#include "online/wire/records.h"

class RequestsUnderWay {
public:
    // Best records of songs, each as its mode, song and score.

    /// The pending records of the mode that no request carries yet, now carried by the caller's.
    static std::vector<SongRecordCompact> takeRecords(GameMode mode);
    /// Puts the record into the store, carried by the caller's request.
    static void carryRecord(GameMode mode, const std::string& songId, int score, int stars);
    static void settleRecord(GameMode mode, const std::string& songId, int score, bool accepted);

    // The player's scores in a season. The store holds one such record: newer scores set the older ones aside, where
    // they wait until the new ones are settled and then come back. Of one season the scores only grow, and those set
    // aside leave once newer ones of their season count.

    /// The pending scores, if no request carries them yet; now carried by the caller's.
    static std::optional<ChallengeRecord> takeScores();
    /// Puts the scores into the store, carried by the caller's request, and gives what that request must carry: with
    /// any better ones of the season that the store held.
    static ChallengeRecord carryScores(const ChallengeRecord& scores);
    /// Says whether these were the latest scores sent, which an accepted answer may then show.
    static bool settleScores(const ChallengeRecord& scores, bool accepted);
    /// These scores came after their season ended: they leave the store, and older ones of the season come back.
    static void dropLateScores(const ChallengeRecord& scores);

    // The claim of an ended season's prize, of which one at a time is under way.

    static bool isClaimUnderWay();
    static void startClaim();
    static void settleClaim();
};
