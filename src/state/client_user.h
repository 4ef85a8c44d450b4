// A player: the one on this device, or another in a leaderboard row.
#pragma once

#include <cstdint>
#include <string>

#include "state/network_avatar_data.h"

struct ClientUser {
    static constexpr const char* FACEBOOK_PROVIDER = "FB";
    static constexpr const char* GOOGLE_PROVIDER = "GG";
    static constexpr const char* APPLE_PROVIDER = "AP";
    static constexpr const char* ANONYMOUS_ID = "Anonymous";

    std::string id = ANONYMOUS_ID;  // the backend's
    std::string displayName = "ME";
    std::string email;
    std::string facebookId;
    std::string providerId;
    std::string providerUid;
    std::string country;  // "xx" or empty when unknown
    std::int64_t xp = 0;
    int stickerId = 0;

    // The player on this device, loaded on first use. Taking over an account assigns to it.
    static ClientUser& main();
    static void initMainUser();
    // Writes the texts; LevelHelper and VIPHelper store the other two fields.
    static void saveMainUser();

    bool isSignedIn() const;
    bool isGoogleUser() const { return providerId == GOOGLE_PROVIDER; }
    bool isFacebookUser() const { return providerId == FACEBOOK_PROVIDER; }
    bool isAppleUser() const { return providerId == APPLE_PROVIDER; }
    bool isVipMember() const { return stickerId > 0; }

    // Without address and file name when the provider's id is not plain enough to be part of either.
    NetworkAvatarData createNetworkAvatarData() const;
};
