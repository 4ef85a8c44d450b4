#include "online/attl_helper.h"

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
constexpr const char* COUNTRY_CODE = "ATTL_country_code";
constexpr const char* VIP_STICKER = "ATTL_vip_sticker";
constexpr const char* CHALLENGE_RECORD = "ATTL_challenge_record";

void storeInt(std::string_view key, int value, bool isPending) {
    if (isPending) {
        prefs::setInt(key, value);
    } else {
        prefs::deleteKey(key);
    }
}

void storeText(std::string_view key, const std::string& value) {
    if (value.empty()) {
        prefs::deleteKey(key);
    } else {
        prefs::setString(key, value);
    }
}

void addToSum(std::string_view key, int amount) {
    const int sum = saturatingAdd(prefs::getInt(key), amount);
    storeInt(key, sum, sum != 0);
}

// A stored set of ids, in the order they were added.
template <class Id>
class IdList {
public:
    explicit IdList(std::string key) : key_(std::move(key)) {}

    std::vector<Id> read() const {
        if constexpr (std::is_same_v<Id, int>) {
            return PrefsX::getIntArray(key_);
        } else {
            return PrefsX::getStringArray(key_);
        }
    }

    void add(const Id& id) const {
        std::vector<Id> ids = read();
        CollectionX::addUnique(ids, id);
        write(ids);
    }

    void remove(const std::vector<Id>& gone) const {
        std::vector<Id> ids = read();
        for (const Id& id : gone) std::erase(ids, id);
        write(ids);
    }

private:
    void write(const std::vector<Id>& ids) const {
        if (ids.empty()) {
            prefs::deleteKey(key_);
        } else if constexpr (std::is_same_v<Id, int>) {
            PrefsX::setIntArray(key_, ids);
        } else {
            PrefsX::setStringArray(key_, ids);
        }
    }

    std::string key_;
};

const IdList<std::string> purchasedThemes("ATTL_purchased_themes");
const IdList<int> purchasedPlanets("ATTL_purchased_planets");
const IdList<int> purchasedRoads("ATTL_purchased_roads");
const IdList<std::string> purchasedSongs("ATTL_purchased_songs");

IdList<std::string> songsWithRecord(GameMode mode) {
    return IdList<std::string>("ATTL_record_list_song" + gameModeName(mode));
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

void ATTLHelper::updateGems(int amount) {
    prefs::setInt(GEMS, saturatingAdd(getATTLGems(), amount));
}

int ATTLHelper::getATTLXp() {
    return prefs::getInt(XP);
}

void ATTLHelper::updateXp(int amountXp) {
    addToSum(XP, amountXp);
}

int ATTLHelper::getATTLMagicBoxes() {
    return prefs::getInt(MAGIC_BOXES);
}

void ATTLHelper::setATTLMagicBoxes(int amount) {
    addToSum(MAGIC_BOXES, amount);
}

std::string ATTLHelper::getATTLTheme() {
    return prefs::getString(THEME);
}

void ATTLHelper::setATTLTheme(const std::string& id) {
    storeText(THEME, id);
}

int ATTLHelper::getATTLPlanet() {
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

int ATTLHelper::getATTLVipSticker() {
    return prefs::getInt(VIP_STICKER);
}

void ATTLHelper::setATTLVipSticker(int id) {
    storeInt(VIP_STICKER, id, id > 0);
}

std::vector<std::string> ATTLHelper::getATTLPurchasedThemes() {
    return purchasedThemes.read();
}

void ATTLHelper::addATTLPurchasedTheme(const std::string& id) {
    purchasedThemes.add(id);
}

std::vector<int> ATTLHelper::getATTLPurchasedPlanets() {
    return purchasedPlanets.read();
}

void ATTLHelper::addATTLPurchasedPlanet(int id) {
    purchasedPlanets.add(id);
}

std::vector<int> ATTLHelper::getATTLPurchasedRoads() {
    return purchasedRoads.read();
}

void ATTLHelper::addATTLPurchasedRoad(int id) {
    purchasedRoads.add(id);
}

std::vector<std::string> ATTLHelper::getATTLPurchasedSongs() {
    return purchasedSongs.read();
}

void ATTLHelper::addATTLPurchasedSong(const std::string& id) {
    purchasedSongs.add(id);
}

void ATTLHelper::settle(const ParseUser& request, const ParseUser& answer) {
    updateGems(-request.gems);
    updateXp(-static_cast<int>(request.xp));
    setATTLMagicBoxes(-request.mb);

    if (request.theme == getATTLTheme() && request.theme == answer.theme) setATTLTheme("");
    if (request.planet > 0 && request.planet == getATTLPlanet() && request.planet == answer.planet) {
        setATTLPlanet(NO_CHOICE);
    }
    if (request.road > 0 && request.road == getATTLRoad() && request.road == answer.road) setATTLRoad(NO_CHOICE);
    if (request.cc == getATTLCountryCode()) setATTLCountryCode("");
    if (request.vsi == getATTLVipSticker()) setATTLVipSticker(0);

    purchasedThemes.remove(emptyIfNull(request.pThemes));
    purchasedPlanets.remove(emptyIfNull(request.pPlanets));
    purchasedRoads.remove(emptyIfNull(request.pRoads));
    purchasedSongs.remove(emptyIfNull(request.pSongs));
}

std::vector<SongRecordCompact> ATTLHelper::getATTLRecords(GameMode mode) {
    std::vector<SongRecordCompact> records;
    for (const std::string& songId : songsWithRecord(mode).read()) {
        const int score = prefs::getInt(scoreKey(songId, mode));
        if (score > 0) records.push_back({songId, score, prefs::getInt(starsKey(songId, mode))});
    }
    return records;
}

void ATTLHelper::addATTLRecord(const std::string& songId, GameMode mode, int score, int stars) {
    songsWithRecord(mode).add(songId);
    prefs::setInt(scoreKey(songId, mode), score);
    prefs::setInt(starsKey(songId, mode), stars);
}

void ATTLHelper::deleteATTLRecord(const std::string& songId, GameMode mode, int acceptedScore) {
    if (prefs::getInt(scoreKey(songId, mode)) > acceptedScore) return;
    songsWithRecord(mode).remove({songId});
    prefs::deleteKey(scoreKey(songId, mode));
    prefs::deleteKey(starsKey(songId, mode));
}

std::optional<ChallengeRecord> ATTLHelper::getATTLChallengeRecord() {
    return json::read<ChallengeRecord>(prefs::getString(CHALLENGE_RECORD));
}

void ATTLHelper::setATTLChallengeRecord(const std::optional<ChallengeRecord>& record) {
    storeText(CHALLENGE_RECORD, record ? json::write(*record) : "");
}
