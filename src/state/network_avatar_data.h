// What to show in an avatar view.
#pragma once

#include <functional>
#include <string>

struct NetworkAvatarData {
    std::string url;  // empty: the fallback picture shows
    std::string folder;
    std::string filename;
    std::string alternativeAvatarSprite;  // the name of the fallback picture; empty for the default one
    bool fromGoogle = false;              // url is a people lookup that yields the picture's address
    std::function<void(bool loaded)> onLoadedUserAvatar;
};
