/*
 * Holds in the preferences what the player has gained, chosen, bought or scored until an answer
 * has accepted it. Gains are running sums, choices are single values, and purchases and records
 * are lists. settle compares a request with what is waiting now and takes out only what that
 * request carried, so changes made while it was underway stay for the next one. For nearly all of
 * these, having nothing to send means having no key, and the getters turn a missing key back into
 * 0, NO_CHOICE or an empty value.
 */
#include "online/attl_helper.h"

#include <algorithm>

#include "core/collection_x.h"
#include "core/prefs_x.h"
#include "core/saturating.h"
#include "engine/io/prefs.h"

namespace {

constexpr const char* GEMS = "ATTL_gems";
constexpr const char* XP = "ATTL_xp";
constexpr const char* MAGIC_BOXES = "ATTL_magic_boxes";
constexpr const char* THEME = "ATTL_theme";
constexpr const char* PLANET = "ATTL_planet";
constexpr const char* ROAD = "ATTL_road";
constexpr const char* PURCHASED_THEMES = "ATTL_purchased_themes";
constexpr const char* PURCHASED_PLANETS = "ATTL_purchased_planets";
constexpr const char* PURCHASED_ROADS = "ATTL_purchased_roads";
constexpr const char* PURCHASED_SONGS = "ATTL_purchased_songs";
constexpr const char* COUNTRY_CODE = "ATTL_country_code";
constexpr const char* VIP_STICKER = "ATTL_vip_sticker";
constexpr const char* CHALLENGE_RECORD = "ATTL_challenge_record";
constexpr const char* CHALLENGE_RECORDS_SET_ASIDE = "ATTL_challenge_records_set_aside";
constexpr const char* USER_DATA_SENT = "ATTL_user_data_sent";

// The caller decides what counts as pending, because it differs by key: a planet or road of 0 is a
// choice, a sticker of 0 is none, and a negative XP sum still has to be kept.
void storeInt(std::string_view key, int value, bool isPending) {
    if (isPending) {
        prefs::setInt(key, value);
    } else {
        prefs::deleteKey(key);
    }
}

// Empty text is how the callers clear a key, the absent JSON records included.
void storeText(std::string_view key, const std::string& value) {
    if (value.empty()) {
        prefs::deleteKey(key);
    } else {
        prefs::setString(key, value);
    }
}

// The element type picks the array format at compile time, so a list has to be read back with the
// getter of the same type.
template <class Id>
void storeList(const std::string& key, const std::vector<Id>& ids) {
    if (ids.empty()) {
        prefs::deleteKey(key);
    } else if constexpr (std::is_same_v<Id, int>) {
        PrefsX::setIntArray(key, ids);
    } else {
        PrefsX::setStringArray(key, ids);
    }
}

template <class Id>
std::vector<Id> with(std::vector<Id> ids, const Id& id) {
    CollectionX::addUnique(ids, id);
    return ids;
}

// Removes every copy of each id in gone and keeps the rest in order: a, b, c without b gives a, c.
template <class Id>
std::vector<Id> without(std::vector<Id> ids, const std::vector<Id>& gone) {
    for (const Id& id : gone) std::erase(ids, id);
    return ids;
}

// Each mode has its own list of song ids. It is the index to the scores and stars below, which
// getATTLRecords reaches only through it.
std::string songsKey(GameMode mode) {
    return "ATTL_record_list_song" + gameModeName(mode);
}

std::string scoreKey(const std::string& songId, GameMode mode) {
    return "ATTL_record_score" + songId + gameModeName(mode);
}

std::string starsKey(const std::string& songId, GameMode mode) {
    return "ATTL_record_stars" + songId + gameModeName(mode);
}

}  // namespace

int ATTLHelper::getATTLGems() {
    return prefs::getInt(GEMS);
}

void ATTLHelper::setATTLGems(int unupdatedGems) {
    // Unlike XP and magic boxes, a sum of 0 is written here rather than deleted.
    prefs::setInt(GEMS, unupdatedGems);
}

void ATTLHelper::updateGems(int amount) {
    // The amount may be negative, as it is when settle takes off what was sent. A sum beyond the
    // range of int stops at its limit.
    setATTLGems(saturatingAdd(getATTLGems(), amount));
}

int ATTLHelper::getATTLXp() {
    return prefs::getInt(XP);
}

void ATTLHelper::setATTLXp(int xp) {
    storeInt(XP, xp, xp != 0);
}

void ATTLHelper::updateXp(int amountXp) {
    setATTLXp(saturatingAdd(getATTLXp(), amountXp));
}

int ATTLHelper::getATTLMagicBoxes() {
    return prefs::getInt(MAGIC_BOXES);
}

void ATTLHelper::setATTLMagicBoxes(int amount) {
    // This setter adds, unlike those for gems and XP: with 3 waiting, an amount of 2 stores 5, and
    // settle passes a negative amount to take boxes off.
    const int sum = saturatingAdd(getATTLMagicBoxes(), amount);
    storeInt(MAGIC_BOXES, sum, sum != 0);
}

std::string ATTLHelper::getATTLTheme() {
    return prefs::getString(THEME);
}

void ATTLHelper::setATTLTheme(const std::string& id) {
    storeText(THEME, id);
}

int ATTLHelper::getATTLPlanet() {
    // A missing key can't read as 0 here, because 0 is an id that setATTLPlanet stores.
    return prefs::getInt(PLANET, NO_CHOICE);
}

void ATTLHelper::setATTLPlanet(int id) {
    storeInt(PLANET, id, id >= 0);
}

int ATTLHelper::getATTLRoad() {
    return prefs::getInt(ROAD, NO_CHOICE);
}

void ATTLHelper::setATTLRoad(int id) {
    storeInt(ROAD, id, id >= 0);
}

std::string ATTLHelper::getATTLCountryCode() {
    return prefs::getString(COUNTRY_CODE);
}

void ATTLHelper::setATTLCountryCode(const std::string& code) {
    storeText(COUNTRY_CODE, code);
}

void ATTLHelper::deleteATTLCountryCode() {
    prefs::deleteKey(COUNTRY_CODE);
}

int ATTLHelper::getATTLVipSticker() {
    return prefs::getInt(VIP_STICKER);
}

void ATTLHelper::setATTLVipSticker(int id) {
    // Ids start at 1 here, so 0 deletes the key and reads back as 0.
    storeInt(VIP_STICKER, id, id > 0);
}

std::vector<std::string> ATTLHelper::getATTLPurchasedThemes() {
    return PrefsX::getStringArray(PURCHASED_THEMES);
}

void ATTLHelper::setATTLPurchasedThemes(const std::vector<std::string>& list) {
    storeList(PURCHASED_THEMES, list);
}

void ATTLHelper::addATTLPurchasedTheme(const std::string& id) {
    setATTLPurchasedThemes(with(getATTLPurchasedThemes(), id));
}

std::vector<int> ATTLHelper::getATTLPurchasedPlanets() {
    return PrefsX::getIntArray(PURCHASED_PLANETS);
}

void ATTLHelper::setATTLPurchasedPlanets(const std::vector<int>& list) {
    storeList(PURCHASED_PLANETS, list);
}

void ATTLHelper::addATTLPurchasedPlanet(int id) {
    setATTLPurchasedPlanets(with(getATTLPurchasedPlanets(), id));
}

std::vector<int> ATTLHelper::getATTLPurchasedRoads() {
    return PrefsX::getIntArray(PURCHASED_ROADS);
}

void ATTLHelper::setATTLPurchasedRoads(const std::vector<int>& list) {
    storeList(PURCHASED_ROADS, list);
}

void ATTLHelper::addATTLPurchasedRoad(int id) {
    setATTLPurchasedRoads(with(getATTLPurchasedRoads(), id));
}

std::vector<std::string> ATTLHelper::getATTLPurchasedSongs() {
    return PrefsX::getStringArray(PURCHASED_SONGS);
}

void ATTLHelper::setATTLPurchasedSongs(const std::vector<std::string>& list) {
    storeList(PURCHASED_SONGS, list);
}

void ATTLHelper::addATTLPurchasedSong(const std::string& id) {
    setATTLPurchasedSongs(with(getATTLPurchasedSongs(), id));
}

// Call it once for each accepted request: the sums are reduced by what the request carried, and a
// second call would take that off again.
void ATTLHelper::settle(const ParseUser& request, const ParseUser& answer) {
    // Subtracted, not reset: if 30 gems were sent and 20 more came in meanwhile, 50 are waiting
    // and 20 remain.
    updateGems(-request.gems);
    updateXp(-static_cast<int>(request.xp));
    setATTLMagicBoxes(-request.mb);

    // A choice is cleared only if it is still the one that was sent and the answer names it too.
    // If the player has moved from theme a to theme b since, b stays and goes out with the next
    // request.
    if (request.theme == getATTLTheme() && request.theme == answer.theme) setATTLTheme("");
    if (request.planet > 0 && request.planet == getATTLPlanet() && request.planet == answer.planet) {
        setATTLPlanet(NO_CHOICE);
    }
    if (request.road > 0 && request.road == getATTLRoad() && request.road == answer.road) setATTLRoad(NO_CHOICE);
    // The country code and the sticker are compared only with what was sent; the answer's values
    // play no part.
    if (request.cc == getATTLCountryCode()) deleteATTLCountryCode();
    if (request.vsi == getATTLVipSticker()) setATTLVipSticker(0);

    // Only the ids that were sent go, so a purchase made during the request remains.
    setATTLPurchasedThemes(without(getATTLPurchasedThemes(), emptyIfNull(request.pThemes)));
    setATTLPurchasedPlanets(without(getATTLPurchasedPlanets(), emptyIfNull(request.pPlanets)));
    setATTLPurchasedRoads(without(getATTLPurchasedRoads(), emptyIfNull(request.pRoads)));
    setATTLPurchasedSongs(without(getATTLPurchasedSongs(), emptyIfNull(request.pSongs)));
}

std::optional<SentUserData> ATTLHelper::getATTLUserDataSent() {
    return json::read<SentUserData>(prefs::getString(USER_DATA_SENT));
}

void ATTLHelper::setATTLUserDataSent(const std::optional<SentUserData>& sent) {
    // No value clears the key, so the getter then has nothing to read.
    storeText(USER_DATA_SENT, sent ? json::write(*sent) : "");
}

bool ATTLHelper::isATTLUserDataSentSaved() {
    return prefs::isSaved(USER_DATA_SENT);
}

std::vector<SongRecordCompact> ATTLHelper::getATTLRecords(GameMode mode) {
    std::vector<SongRecordCompact> records;
    for (const std::string& songId : PrefsX::getStringArray(songsKey(mode))) {
        // A listed song whose score is missing reads as 0 and is passed over. Stars are forced
        // into 0 to 3, so a stored 7 comes out as 3.
        const int score = prefs::getInt(scoreKey(songId, mode));
        if (score > 0) records.push_back({songId, score, std::clamp(prefs::getInt(starsKey(songId, mode)), 0, 3)});
    }
    return records;
}

void ATTLHelper::addATTLRecord(const std::string& songId, GameMode mode, int score, int stars) {
    // The score replaces the stored one even when it is lower, so a caller that wants to keep the
    // best has to compare first.
    storeList(songsKey(mode), with(PrefsX::getStringArray(songsKey(mode)), songId));
    prefs::setInt(scoreKey(songId, mode), score);
    prefs::setInt(starsKey(songId, mode), stars);
}

void ATTLHelper::deleteATTLRecord(const std::string& songId, GameMode mode, int acceptedScore) {
    // A better score set while the request was underway is kept: with 700 accepted, a stored 900
    // stays and a stored 700 goes.
    if (prefs::getInt(scoreKey(songId, mode)) > acceptedScore) return;
    storeList(songsKey(mode), without(PrefsX::getStringArray(songsKey(mode)), {songId}));
    prefs::deleteKey(scoreKey(songId, mode));
    prefs::deleteKey(starsKey(songId, mode));
}

std::optional<ChallengeRecord> ATTLHelper::getATTLChallengeRecord() {
    return json::read<ChallengeRecord>(prefs::getString(CHALLENGE_RECORD));
}

void ATTLHelper::setATTLChallengeRecord(const std::optional<ChallengeRecord>& record) {
    storeText(CHALLENGE_RECORD, record ? json::write(*record) : "");
}

std::vector<ChallengeRecord> ATTLHelper::getATTLChallengeRecordsSetAside() {
    // A missing or unreadable list counts as empty, so callers need no case for it.
    return json::read<std::vector<ChallengeRecord>>(prefs::getString(CHALLENGE_RECORDS_SET_ASIDE))
        .value_or(std::vector<ChallengeRecord>());
}

void ATTLHelper::setATTLChallengeRecordsSetAside(const std::vector<ChallengeRecord>& records) {
    // An empty list deletes the key instead of storing empty brackets.
    storeText(CHALLENGE_RECORDS_SET_ASIDE, records.empty() ? "" : json::write(records));
}
