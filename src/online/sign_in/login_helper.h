// The three ways to sign in. Each ends in the backend's sign-up, and on success raises LoggedInEvent.
// They show their own busy overlay and dialogs.
#pragma once

#include <string>

class LoginHelper {
public:
    static void loginFacebook();
    static void loginGoogle();
    // Through the photo network, Instagram.
    static void LogginApple();

    static void syncDataToParse(const std::string& email, const std::string& name, const std::string& providerId,
                                const std::string& providerUid);
    static void onLoginFailed();
    static void cacheFacebookConnected(const std::string& providerId);
};
