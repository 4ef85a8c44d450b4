/*
 * Takes a player from a provider's kit to an account on the backend. Each login method notes its
 * provider and starts that kit's login; the profile that comes back goes through syncDataToParse
 * into the sign-up. A failed login or profile fetch, or a profile without an address, ends in
 * onLoginFailed. The steps run in callbacks, so a login method may return long before its outcome
 * is known.
 */
#include "online/sign_in/login_helper.h"

#include "core/events.h"
#include "core/screens.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/io/translation.h"
#include "online/parse_client.h"
#include "online/sign_in/providers.h"
#include "platform/config.h"
#include "state/client_user.h"

namespace {

// Set at the start of each login, because onLoginFailed is handed out as a callback without
// arguments and has no other way to know whose session to end.
std::string providerInUse;

// An id that matches none of the three does nothing.
void logOutOf(const std::string& providerId) {
    if (providerId == ClientUser::FACEBOOK_PROVIDER) FacebookHelper::logOut();
    if (providerId == ClientUser::GOOGLE_PROVIDER) GoogleHelper::logOut();
    if (providerId == ClientUser::APPLE_PROVIDER) AppleHelper::logOut();
}

// Accounts of the photo network sign up as the social network's, too.
void signUpAsFacebookUser(const SignInProfile& user) {
    LoginHelper::syncDataToParse(user.email, user.name, ClientUser::FACEBOOK_PROVIDER, user.id);
}

}  // namespace

void LoginHelper::loginFacebook() {
    providerInUse = ClientUser::FACEBOOK_PROVIDER;
    FacebookHelper::login([](bool success) {
        if (!success) return onLoginFailed();
        // The login is over here but the profile is still to be fetched, so the indicator covers
        // that wait until syncDataToParse puts its own text up or onLoginFailed hides it.
        Screens::get().showIndicator(tr("fetching_data"));
        FacebookHelper::fetchFBProfile(signUpAsFacebookUser, onLoginFailed);
    });
}

void LoginHelper::loginGoogle() {
    providerInUse = ClientUser::GOOGLE_PROVIDER;
    GoogleHelper::login([](const std::optional<GoogleUser>& user) {
        if (!user) return onLoginFailed();
        syncDataToParse(user->email, user->name, ClientUser::GOOGLE_PROVIDER, user->id);
    });
}

void LoginHelper::LogginApple() {
    providerInUse = ClientUser::APPLE_PROVIDER;
    const auto onToken = [](const std::string& token) {
        if (!token.empty()) ZumbrelInstaHelper::fetchFBProfile(token, signUpAsFacebookUser, onLoginFailed);
    };
    const auto onFailure = [] { Log::debug("Testing Insta -> failed"); };
    QuomiLoginManager::Login(QuomiNetworks::Instagram, config::getString("signIn.instagramLoginKey"),
                             {onToken, onFailure});
}

void LoginHelper::syncDataToParse(const std::string& email, const std::string& name, const std::string& providerId,
                                  const std::string& providerUid) {
    // Finds no character for an empty address as well as for one of blanks only, so neither
    // reaches the backend.
    if (email.find_first_not_of(" \t\r\n") == std::string::npos) return onLoginFailed();

    Screens::get().showIndicator(tr("synchronizing_data"));
    const web::Fields userParams{
        {"displayName", name}, {"providerId", providerId}, {"providerUid", providerUid}, {"email", email}};
    // The callback holds its own copy of providerId, since the parameter is a reference that may
    // be gone when the answer comes.
    ParseClient::signup(userParams, [providerId](int code) {
        Screens::get().hideIndicator();
        // Three codes raise the same event, so listeners cannot tell a first login from a later
        // one. A denied login raises none and ends the kit's session instead.
        switch (code) {
            case ParseClient::CODE_DENIED_LOGIN: return logOutOf(providerId);
            case ParseClient::CODE_PARSE_CLOUD_SUCCESS:
            case ParseClient::CODE_PARSE_FIRST_LOGIN:
            case ParseClient::CODE_ACCEPTED_LOGIN: return EventManager::TriggerEvent(LoggedInEvent{});
        }
    });
}

// May run before any indicator was shown, as when the Facebook login itself fails.
void LoginHelper::onLoginFailed() {
    Screens::get().hideIndicator();
    Screens::get().showDialogUnknownError();
    logOutOf(providerInUse);
}

// Only ever sets the flag: another provider leaves the stored value as it was.
void LoginHelper::cacheFacebookConnected(const std::string& providerId) {
    if (providerId == ClientUser::FACEBOOK_PROVIDER) prefs::setInt("facebook_connected", 1);
}
