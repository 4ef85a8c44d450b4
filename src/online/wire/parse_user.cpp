/*
 * Converts between the backend's record of a player and the state on this device. The small
 * conversions, fromMainUser and toClientUser, cover what a leaderboard row needs. castToMainUser
 * takes over a whole account: it replaces the main user, hands totals and choices to the helpers
 * that keep them, adds the owned items and then saves.
 */
#include "online/wire/parse_user.h"

#include <fmt/format.h>

#include "engine/io/encoding.h"
#include "music/song_helper.h"
#include "online/attl_helper.h"
#include "online/wire/records.h"
#include "services/location_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "state/vip_helper.h"

namespace {

// The device knows best where it is, and the account learns it with the next upload. A code that an account or an
// older version kept in capitals is the same country.
std::string settleCountry(const std::string& ofDevice, const std::string& ofAccount) {
    const std::string device = encoding::toLower(ofDevice);
    // Without a valid code from the device the account's is used, and nothing is set for upload.
    // If neither is valid, the country is empty.
    if (!LocationHelper::isValidCountry(device)) {
        const std::string account = encoding::toLower(ofAccount);
        return LocationHelper::isValidCountry(account) ? account : "";
    }
    // Compares with the account's code as it was stored, so a device at "de" sets an upload for an
    // account with "DE" but none for one with "de".
    if (device != ofAccount) ATTLHelper::setATTLCountryCode(device);
    return device;
}

}  // namespace

ParseUser ParseUser::fromMainUser() {
    const ClientUser& user = ClientUser::main();
    return {.objectId = user.id,
            .dName = user.displayName,
            .pId = nullIfEmpty(user.providerId),
            .pUid = nullIfEmpty(user.providerUid),
            .fbId = nullIfEmpty(user.facebookId),
            .xp = user.xp,
            .cc = nullIfEmpty(user.country),
            .vsi = user.stickerId};
}

// Leaves id and email unset; castToMainUser fills them in itself.
ClientUser ParseUser::toClientUser() const {
    ClientUser user;
    user.displayName = dName.value_or("");
    user.facebookId = fbId.value_or("");
    user.providerId = pId.value_or("");
    user.providerUid = pUid.value_or("");
    user.xp = xp;
    user.country = cc.value_or("");
    user.stickerId = vsi;
    return user;
}

bool ParseUser::isMainUser() const {
    return objectId == ClientUser::main().id;
}

void ParseUser::castToMainUser() const {
    ClientUser user = toClientUser();
    user.id = objectId.value_or(ClientUser::ANONYMOUS_ID);
    user.email = email.value_or("");
    // This and the sticker below are read from the old main user, so both must come before the
    // assignment that overwrites it.
    user.country = settleCountry(ClientUser::main().country, user.country);
    user.stickerId = ClientUser::main().stickerId;
    ClientUser::main() = user;

    GemHelper::setGemsToLocal(gems);
    MagicBoxHelper::setMagicBoxesToLocal(mb);
    LevelHelper::setXpToLocal(xp);
    // A sticker of 0 is skipped, so the device's own, carried over above, stays in place.
    if (vsi > 0) VIPHelper::setVipStickerToLocal(vsi);
    // A choice made on this device before the sign-in must not undo the account's with the next upload.
    if (planet > 0) {
        // A planet of 0 skips both steps: the device keeps its planet, and a choice waiting for
        // upload still goes out. The road below works the same way.
        PlanetHelper::changePlanetInLocal(planet);
        ATTLHelper::setATTLPlanet(ATTLHelper::NO_CHOICE);
    }
    if (road > 0) {
        RoadHelper::changeRoadInLocal(road);
        ATTLHelper::setATTLRoad(ATTLHelper::NO_CHOICE);
    }
    addItemsToLocal();
    // Comes after the replacement, so that the account is what gets saved and not the player
    // before it.
    ClientUser::saveMainUser();
}

void ParseUser::addItemsToLocal() const {
    // A null list adds nothing, and no list takes away what the device already has. The loop runs
    // over a copy that emptyIfNull returns and that lives until the loop ends.
    for (int id : emptyIfNull(pPlanets)) PlanetHelper::setOwnedPlanetToLocal(id);
    for (int id : emptyIfNull(pRoads)) RoadHelper::setOwnedRoadToLocal(id);
    for (const std::string& id : emptyIfNull(pThemes)) ThemeHelper::setOwnedThemeToLocal(id);
    for (const std::string& id : emptyIfNull(pSongs)) SongHelper::setUnlockedToLocal(id);
}

// The texts are the backend's, so each keeps to its own line.
std::string ParseUser::ToString() const {
    // The level is not part of the record; it is worked out from xp.
    return fmt::format("name = {}\ngems = {}\nmagic boxes = {}\nxp = {}\nlevel = {}\ncountry = {}\nsticker = {}",
                       encoding::escapeControls(dName.value_or("")), gems, mb, xp, LevelHelper::xpToLevel(xp),
                       encoding::escapeControls(cc.value_or("")), vsi);
}
