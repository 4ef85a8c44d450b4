// The pending-sync store: every change that the backend has not accepted yet, kept across launches. A change stays
// here while its request is in flight, and an answer takes out only what its request carried.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/challenge/challenge_data.h"
#include "online/wire/records.h"

// The change that set an update off. Each carries all that is pending, but unlocked songs leave only with
// PurchasedSong.
enum class ATTLType {
    None,
    Gem,
    Xp,
    PurchasedPlanet,
    Planet,
    PurchasedTheme,
    Theme,
    PurchasedSong,
    Road,
    PurchasedRoad
};

// A user-data update as it was sent, under the request id that names exactly this body to the backend.
struct SentUserData {
    std::string id;
    ParseUser request;

    void fields(auto& field) {
        field("id", id);
        field("request", request);
    }
};

class ATTLHelper {
public:
    static constexpr int NO_CHOICE = -1;

    // Sums of changes.
    static int getATTLGems();
    static void setATTLGems(int unupdatedGems);
    static void updateGems(int amount);
    static int getATTLXp();
    static void setATTLXp(int xp);
    static void updateXp(int amountXp);
    static int getATTLMagicBoxes();
    static void setATTLMagicBoxes(int amount);  // adds to the sum

    // Choices. An empty text, NO_CHOICE and the sticker 0 mean that none is pending.
    static std::string getATTLTheme();
    static void setATTLTheme(const std::string& id);
    static int getATTLPlanet();
    static void setATTLPlanet(int id);
    static int getATTLRoad();
    static void setATTLRoad(int id);
    static std::string getATTLCountryCode();
    static void setATTLCountryCode(const std::string& code);
    static void deleteATTLCountryCode();
    static int getATTLVipSticker();
    static void setATTLVipSticker(int id);

    // Purchases; each id is listed once.
    static std::vector<std::string> getATTLPurchasedThemes();
    static void setATTLPurchasedThemes(const std::vector<std::string>& list);
    static void addATTLPurchasedTheme(const std::string& id);
    static std::vector<int> getATTLPurchasedPlanets();
    static void setATTLPurchasedPlanets(const std::vector<int>& list);
    static void addATTLPurchasedPlanet(int id);
    static std::vector<int> getATTLPurchasedRoads();
    static void setATTLPurchasedRoads(const std::vector<int>& list);
    static void addATTLPurchasedRoad(int id);
    static std::vector<std::string> getATTLPurchasedSongs();
    static void setATTLPurchasedSongs(const std::vector<std::string>& list);
    static void addATTLPurchasedSong(const std::string& id);

    // Takes out what the accepted request carried. A theme, planet or road goes only when the answer confirms it.
    static void settle(const ParseUser& request, const ParseUser& answer);
    // The update that was sent and is not yet settled; what it carries is still pending above, too.
    static std::optional<SentUserData> getATTLUserDataSent();
    static void setATTLUserDataSent(const std::optional<SentUserData>& sent);
    // Whether the update as frozen last is on the disk, so that no kill can lose it once it leaves.
    static bool isATTLUserDataSentSaved();

    static std::vector<SongRecordCompact> getATTLRecords(GameMode mode);
    static void addATTLRecord(const std::string& songId, GameMode mode, int score, int stars);
    // A pending score above the accepted one stays.
    static void deleteATTLRecord(const std::string& songId, GameMode mode, int acceptedScore);

    static std::optional<ChallengeRecord> getATTLChallengeRecord();
    static void setATTLChallengeRecord(const std::optional<ChallengeRecord>& record);
    // The scores of other seasons, one record for each, that newer ones took the place of while these were pending.
    static std::vector<ChallengeRecord> getATTLChallengeRecordsSetAside();
    static void setATTLChallengeRecordsSetAside(const std::vector<ChallengeRecord>& records);
};
