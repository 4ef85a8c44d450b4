// The wrappers that turn each provider's kit into a profile to sign up with.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "platform/sign_in_kits.h"

using FacebookUser = SignInProfile;
using GoogleUser = SignInProfile;
using InstaUser = SignInProfile;

class FacebookHelper {
public:
    // Starts the social network's kit if need be, and tells it that the app is in use.
    static void init();
    static void login(std::function<void(bool success)> callback);
    static void fetchFBProfile(std::function<void(const FacebookUser&)> callback, std::function<void()> onError);
    static void logOut();
};

class GoogleHelper {
public:
    using Callback = std::function<void(const std::optional<GoogleUser>&)>;

    // Gives nothing on a failure, and does not call back at all when the player cancels.
    static void login(Callback callback);
    static void logOut();

private:
    static Routine doCallback(Callback callback, std::optional<GoogleUser> user);
};

class AppleHelper {
public:
    // The kit behind this provider keeps no session.
    static void logOut() {}
};

class ZumbrelInstaHelper {
public:
    static void fetchFBProfile(const std::string& accessToken, std::function<void(const InstaUser&)> callback,
                               std::function<void()> onError);
};
