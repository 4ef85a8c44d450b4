/*
 * Holds the device's player in memory, backed by the preferences. The first call of main fills it
 * from the stored texts, the XP total and the VIP sticker, and saveMainUser writes the texts back.
 * Sign-in state and avatar address are worked out from the provider fields on each call.
 */
#include "state/client_user.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "platform/config.h"
#include "state/level_helper.h"
#include "state/vip_helper.h"

namespace {

struct StoredText {
    const char* key;
    std::string ClientUser::*field;
};

// Loading and saving both walk this table, so a text field outlives a restart only if it has a row
// here. A changed key no longer finds the value stored under the old one.
constexpr StoredText STORED_TEXTS[] = {
    {"user_id", &ClientUser::id},
    {"user_display_name", &ClientUser::displayName},
    {"user_email", &ClientUser::email},
    {"user_facebook_id", &ClientUser::facebookId},
    {"user_providerId", &ClientUser::providerId},
    {"user_providerUid", &ClientUser::providerUid},
    {"user_country_code", &ClientUser::country},
};

std::optional<ClientUser> mainUser;

// Nothing that could lead elsewhere in a path or an address.
bool isPlainId(std::string_view id) {
    return files::isPlainName(id) && encoding::urlEscape(id) == id;
}

}  // namespace

ClientUser& ClientUser::main() {
    initMainUser();
    return *mainUser;
}

void ClientUser::initMainUser() {
    if (mainUser) return;
    // The user exists before anything is loaded, so a nested call of main, such as the one in
    // saveMainUser below, returns at the check above instead of loading again.
    ClientUser& user = mainUser.emplace();
    // The field's own value is the default: without a stored key, id stays "Anonymous" and
    // displayName stays "ME".
    for (const auto& [key, field] : STORED_TEXTS) user.*field = prefs::getString(key, user.*field);
    user.xp = LevelHelper::getCurrentXp();
    VIPHelper::initVipSticker();

    // Accounts from before there were several providers.
    if (user.providerUid.empty() && !user.facebookId.empty()) {
        user.providerId = FACEBOOK_PROVIDER;
        user.providerUid = user.facebookId;
        saveMainUser();
    }
}

void ClientUser::saveMainUser() {
    for (const auto& [key, field] : STORED_TEXTS) prefs::setString(key, main().*field);
}

bool ClientUser::isSignedIn() const {
    if (id == ANONYMOUS_ID) return false;
    return (isFacebookUser() && !facebookId.empty()) || !providerUid.empty();
}

NetworkAvatarData ClientUser::createNetworkAvatarData() const {
    NetworkAvatarData data{.folder = "avatars/"};
    if (!isPlainId(providerUid)) return data;
    data.filename = providerUid + "_avatars.jpg";
    // An id of another provider, such as Apple, leaves here with a file name but no address, so
    // the fallback picture shows.
    if (isGoogleUser()) {
        const std::string key = encoding::urlEscape(config::getString("pictures.googleApiKey"));
        data.url =
            config::getAddress("pictures.googleUrl", fmt::format(NetworkAvatarData::GOOGLE_URL, providerUid, key));
        data.fromGoogle = true;
    } else if (isFacebookUser()) {
        data.url =
            config::getAddress("pictures.facebookUrl", fmt::format(NetworkAvatarData::FACEBOOK_URL, providerUid));
    }
    return data;
}
