// The season being shown and played, what the player does in it, and the device's caches of seasons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/translation.h"
#include "online/challenge/challenge_data.h"

struct ChallengePrize {
    int range = 0;  // the best rank of the band
    int gems = 0;
    int magicBoxes = 0;
};

class ChallengeHelper {
public:
    static constexpr int LEADERBOARD_LIMIT = 100;  // a rank beyond it is shown as "100+"
    static constexpr std::array<ChallengePrize, 4> listChallengePrize{
        {{1, 50, 5}, {4, 30, 3}, {11, 20, 2}, {51, 10, 1}}};

    // The season on the challenge screen, or none before one is chosen. It outlives the screen, for the run and for
    // the next opening. It is replaced only here, whole; an answer of the same season is brought in through
    // `challengeDataOf`.
    static const ChallengeData* challengeData();
    static void setChallengeData(ChallengeData data);
    /// The season on the screen if it is that one, to be brought up to date.
    static ChallengeData* challengeDataOf(int season);

    // Keeps and sends a run's score if it is the song's best of this season, and says whether it was.
    static bool recordRun(const std::string& songId, int score, int completionPercent);
    // Opens song 2 or song 3, once it is paid for.
    static void setSongUnlocked(const std::string& songId);
    // Puts the player's scores into the season's leaderboard, ahead of the backend's answer.
    static void resyncMyRecordToLeaderboard(ChallengeData& data);

    // When the running season ends, by the device's clock.
    static std::int64_t getRemainingTimeSeconds();
    static bool isChallengeExpired() { return getRemainingTimeSeconds() <= 0; }
    static void cacheRemainingTimeSeconds(std::int64_t seconds);
    static Text exchangeSecondsToMinutes(std::int64_t seconds);

    // The running season. A cached season that cannot be read counts as none, here and below.
    static int getClientChallengeSeason();
    static std::optional<ChallengeData> getCachedChallengeData();
    static bool isChallengeCacheValid();        // for a day
    static bool isChallengeRecordCacheValid();  // its leaderboard, for an hour
    static void cacheChallengeData(const ChallengeData& data);
    static void cacheChallengeData(const std::string& rawText);
    static void cacheChallengeDataWithRecord(const ChallengeData& data);
    static void clearCurrentChallengeDataCache();
    // One season ahead keeps the running one as the ended one; any other change forgets both.
    static void syncChallengeCaches(int cloudSeason);

    // The last ended season. It may be a bare mark of season 0, which says that no prize waits.
    static std::optional<ChallengeData> getCachedOldChallengeData();
    static void cacheOldChallengeData(const ChallengeData& data);
    static void setOldChallengeDataToFinal(bool isClaimed);

    // Ended seasons by number, for the leaderboard's tabs.
    static std::optional<ChallengeData> getChallengeDataBySeason(int season);
    static void cacheChallengeDataBySeason(int season, const std::string& rawText);

    static std::string serializeChallengeData(const ChallengeData& data);
};
