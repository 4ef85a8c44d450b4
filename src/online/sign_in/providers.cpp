/*
 * Reduces the kits' answers to a success flag or a SignInProfile. Facebook and the photo network
 * share one graph query, fetchProfile, and differ only in the query and in the field that holds
 * the name. Google's kit delivers the profile with the login itself, which is passed on a frame
 * later by a routine.
 */
#include "online/sign_in/providers.h"

#include "core/screens.h"
#include "engine/io/encoding.h"
#include "engine/io/log.h"
#include "online/parse_cloud.h"
#include "platform/config.h"
#include "platform/telemetry.h"

namespace {

// The mail address names the account, so a profile without one gets the same made-up address every time.
void fetchProfile(const std::string& query, const char* nameField, std::function<void(const SignInProfile&)> callback,
                  std::function<void()> onError) {
    // Everything is captured by copy because the answer comes later. Of nameField only the pointer
    // is copied, so callers must pass text that lives on, as the string literals below do.
    SignInKits::get().graphGet(query, [=](const json::Value& answer) {
        // The id is the one field without a fallback, as the made-up address is built from it: id
        // "42" without an email gives "42@" and the configured domain.
        const std::string id = answer["id"].toString().value_or("");
        if (id.empty()) return onError();
        callback({
            .email = answer["email"].toString().value_or(id + "@" + config::getString("signIn.mailDomain")),
            .name = answer[nameField].toString().value_or("No name"),
            .id = id,
        });
    });
}

}  // namespace

void FacebookHelper::init() {
    if (!appEvents::isInitialized()) appEvents::initialize();
    // Asked again rather than assumed: if the kit is not ready straight after initialize(), the
    // activation is skipped, and a later call of init() can still report it.
    if (appEvents::isInitialized()) appEvents::activateApp();
}

void FacebookHelper::login(std::function<void(bool success)> callback) {
    SignInKits::get().facebookLogIn({"public_profile", "email"}, [callback](const SignInResult& result) {
        Log::debug("login facebook complete: error = {}", result.error);
        // Cancelling counts as a failure here, unlike in GoogleHelper::login, so the caller is
        // called back with false.
        callback(result.error.empty() && !result.cancelled);
    });
}

void FacebookHelper::fetchFBProfile(std::function<void(const FacebookUser&)> callback, std::function<void()> onError) {
    fetchProfile("/me?fields=name,email,id", "name", std::move(callback), std::move(onError));
}

void FacebookHelper::logOut() {
    SignInKits::get().facebookLogOut();
}

void GoogleHelper::login(Callback callback) {
    const GoogleSignInConfiguration configuration{
        .webClientId = config::getString("signIn.googleWebClientId"), .requestIdToken = true, .requestEmail = true};
    SignInKits::get().googleSignIn(configuration, [callback](const SignInResult& result, const GoogleUser& user) {
        // Checked before the error, so a cancelled login is neither logged nor passed on; only the
        // indicator goes.
        if (result.cancelled) return Screens::get().hideIndicator();
        if (!result.error.empty()) Log::error("Got Error: {}", result.error);
        // A user without an email counts as a failure even when the kit reports no error.
        const bool signedIn = result.error.empty() && !user.email.empty();
        Component& host = Kelvor::Parse::ParseCloud::instance();
        // The login is static and has no component of its own, so the routine runs on the
        // ParseCloud instance.
        host.startRoutine(doCallback(callback, signedIn ? std::optional(user) : std::nullopt));
    });
}

// The kit is left to finish its own task first.
Routine GoogleHelper::doCallback(Callback callback, std::optional<GoogleUser> user) {
    // The callback and the user are parameters by value, so the routine keeps its own copies
    // across this wait, when the kit's callback has already returned.
    co_await nextFrame();
    callback(user);
}

void GoogleHelper::logOut() {
    SignInKits::get().googleSignOut();
}

void ZumbrelInstaHelper::fetchFBProfile(const std::string& accessToken, std::function<void(const InstaUser&)> callback,
                                        std::function<void()> onError) {
    // The token is escaped because a character such as "&" in it would end the parameter early.
    // The query asks for no email, so fetchProfile falls back on the address made from the id.
    fetchProfile("me?fields=id,username&access_token=" + encoding::urlEscape(accessToken), "username",
                 std::move(callback), std::move(onError));
}
