// What to show in an avatar view.
#pragma once

#include <functional>
#include <string>

struct NetworkAvatarData {
    // On the configured hosts; {0} is the provider's id of the player, {1} the web API key.
    static constexpr const char* FACEBOOK_URL = "/{0}/picture?type=large";
    static constexpr const char* GOOGLE_URL = "/v1/people/{0}?personFields=photos&key={1}";

    std::string url;  // empty: the fallback picture shows
    std::string folder;
    std::string filename;
    std::string alternativeAvatarSprite;  // the name of the fallback picture; empty for the default one
    bool fromGoogle = false;              // url is a people lookup that yields the picture's address
    std::function<void(bool loaded)> onLoadedUserAvatar;
};
