// The sign-in kits of the three providers. On the desktop each shows a consent card and gives a made-up identity.
// The identities are kept in the file that "signIn.profile" names, by default in the data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/json.h"

struct SignInProfile {
    std::string email{};
    std::string name{};
    std::string id{};

    void fields(auto& field) {
        field("email", email);
        field("name", name);
        field("id", id);
    }
};

struct SignInResult {
    bool cancelled = false;
    std::string error{};
};

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
    bool requestEmail = false;
};

enum class QuomiNetworks { Facebook, Instagram };

struct QuomiLoginCallbackProxy {
    std::function<void(const std::string& accessToken)> onSuccess;
    std::function<void()> onFailure;
};

// Every callback comes on the main thread.
class SignInKits {
public:
    using GoogleCallback = std::function<void(const SignInResult&, const SignInProfile&)>;

    static SignInKits& get();
    // Replaces the desktop's kits; the caller keeps these alive.
    static void use(SignInKits& kits);

    virtual ~SignInKits() = default;

    virtual void facebookLogIn(const std::vector<std::string>& readPermissions,
                               std::function<void(const SignInResult&)> callback) = 0;
    // Asks about whoever is logged in, or about the holder of the query's access token.
    virtual void graphGet(const std::string& query, std::function<void(const json::Value&)> callback) = 0;
    virtual void facebookLogOut() = 0;

    virtual void googleSignIn(const GoogleSignInConfiguration& configuration, GoogleCallback callback) = 0;
    virtual void googleSignOut() = 0;

    // The social-login kit, through which the photo network is reached.
    virtual void quomiInit(const std::string& /*applicationKey*/) {}
    virtual void quomiLogin(QuomiNetworks network, const std::string& loginKey, QuomiLoginCallbackProxy proxy) = 0;
};

// The social-login kit's two entrances.
struct QuomiSdk {
    static void init(const std::string& applicationKey) { SignInKits::get().quomiInit(applicationKey); }
};

struct QuomiLoginManager {
    static void Login(QuomiNetworks network, const std::string& loginKey, QuomiLoginCallbackProxy proxy) {
        SignInKits::get().quomiLogin(network, loginKey, std::move(proxy));
    }
};
