/*
 * Answers sign-in requests on the desktop with invented identities. A login goes through
 * askConsent, which fetches or creates the provider's stored profile, shows the consent card and
 * calls back with a result and a profile. DesktopKits remembers the Facebook and Instagram
 * profiles so that a later graphGet can answer from them, while a Google profile goes straight to
 * the caller. Callers reach the current kits through one pointer, which starts at the desktop
 * object.
 */
#include "platform/sign_in_kits.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "platform/config.h"
#include "platform/consent_card.h"

namespace {

struct Provider {
    const char* name;
    Color accent;
    // When false, an invented profile gets an empty email.
    bool knowsEmail;
};

constexpr Provider FACEBOOK{"Facebook", Color::hex(0x4C8DFF), true};
constexpr Provider GOOGLE{"Google", Color::hex(0xFF8A5C), true};
constexpr Provider INSTAGRAM{"Instagram", Color::hex(0xD965F0), false};

// Not from the game's generator: two machines with the same seed must not be the same player.
template <class Number>
Number randomBetween(Number least, Number most) {
    std::random_device source;
    // Both bounds are inclusive, so an index into a list needs size() - 1 as its upper bound.
    return std::uniform_int_distribution<Number>(least, most)(source);
}

SignInProfile inventProfile(const Provider& provider) {
    static constexpr std::array FIRST{"Amber",  "Bold",  "Bright", "Cosmic", "Lucky", "Lunar",
                                      "Nimble", "Quiet", "Silver", "Solar",  "Swift", "Velvet"};
    static constexpr std::array LAST{"Aurora", "Comet", "Drifter", "Echo",   "Meteor", "Nebula",
                                     "Nova",   "Orbit", "Pilot",   "Pulsar", "Rocket", "Voyager"};
    const char* first = FIRST[randomBetween<size_t>(0, FIRST.size() - 1)];
    const char* last = LAST[randomBetween<size_t>(0, LAST.size() - 1)];
    const std::string id = std::to_string(randomBetween<std::int64_t>(100'000'000'000'000, 999'999'999'999'999));
    // The address names the account, so it has a random part that the public id does not give away.
    const std::string email =
        fmt::format("{}.{:010x}@mail.invalid", encoding::toLower(last), randomBetween<std::int64_t>(0, 0xFF'FFFF'FFFF));
    return {provider.knowsEmail ? email : "", fmt::format("{} {}", first, last), id};
}

// A few identities take a few hundred bytes.
constexpr std::size_t LARGEST_PROFILE_FILE = 64 * 1024;

// The player's identity with that provider, made on first use. Nothing when it cannot be read or kept.
std::optional<SignInProfile> profileAt(const Provider& provider) {
    // The editor's fixed identity is returned before the file is touched, so nothing is read or
    // written there.
    if (config::isEditor()) return SignInProfile{"test@mail.invalid", "Test Player", "1"};

    using Profiles = std::map<std::string, SignInProfile>;
    const files::Path file =
        config::getString("signIn.profile", (files::dataFolder() / "sign_in_profile.json").string());
    // Starts as an empty map, so a missing file simply means first use.
    std::optional<Profiles> profiles = Profiles{};
    if (files::exists(file)) {
        // The path may be the player's own: a pipe or a device is refused rather than waited on or read without end.
        try {
            // This fails in two ways: an exception, or an empty optional for text that does not
            // parse. Both end the function, because going on with an empty map would let the write
            // below replace the stored identities.
            profiles = json::read<Profiles>(files::readSmallFile(file, LARGEST_PROFILE_FILE));
        } catch (const std::runtime_error& error) {
            Log::error("The sign-in profile {} can't be read: {}", file.string(), error.what());
            return std::nullopt;
        }
    }
    if (!profiles) {
        Log::error("The sign-in profile {} can't be read", file.string());
        return std::nullopt;
    }
    // An existing entry is left as it is, so a returning player keeps the same identity and the
    // freshly invented one is dropped.
    const auto [entry, isNew] = profiles->try_emplace(provider.name, inventProfile(provider));
    // An identity that could not be saved is not handed out, since the next launch would invent a
    // different one.
    if (isNew && !files::write(file, json::write(*profiles))) return std::nullopt;
    return entry->second;
}

// Without a profile, and in the editor, the callback runs before this returns; otherwise it waits
// for the card's answer. A refusal comes with cancelled set and an empty profile.
void askConsent(const Provider& provider, SignInKits::GoogleCallback callback) {
    const std::optional<SignInProfile> profile = profileAt(provider);
    if (!profile) return callback({.error = "no profile"}, {});
    if (config::isEditor()) return callback({}, *profile);
    // The lambda owns copies of the callback and the profile, so it stays valid however long the
    // card is open.
    consentCard::show(provider.name, provider.accent, *profile, [callback, profile](bool agreed) {
        callback({.cancelled = !agreed}, agreed ? *profile : SignInProfile{});
    });
}

class DesktopKits final : public SignInKits {
public:
    void facebookLogIn(const std::vector<std::string>&, std::function<void(const SignInResult&)> callback) override {
        askConsent(FACEBOOK, [this, callback](const SignInResult& result, const SignInProfile& profile) {
            // Set before the callback, which may call graphGet at once. A refused or failed login
            // brings an empty profile and so clears the earlier user too.
            facebookUser_ = profile;
            callback(result);
        });
    }

    void graphGet(const std::string& query, std::function<void(const json::Value&)> callback) override {
        // The token decides whose data is returned, and it must end the query:
        // "me?access_token=desktop" gives the Instagram user, and a query with any other ending
        // gives the Facebook user.
        if (query.ends_with(fmt::format("access_token={}", INSTAGRAM_TOKEN))) {
            callback(json::Object{{"id", instagramUser_.id}, {"username", instagramUser_.name}});
        } else {
            callback(json::toValue(facebookUser_));
        }
    }

    void facebookLogOut() override { facebookUser_ = {}; }

    void googleSignIn(const GoogleSignInConfiguration&, GoogleCallback callback) override {
        askConsent(GOOGLE, std::move(callback));
    }

    void googleSignOut() override {}

    void quomiLogin(QuomiNetworks, const std::string&, QuomiLoginCallbackProxy proxy) override {
        askConsent(INSTAGRAM, [this, proxy](const SignInResult&, const SignInProfile& profile) {
            instagramUser_ = profile;
            // Refusal and failure both arrive as an empty profile, so the id alone tells them from
            // consent.
            if (profile.id.empty()) return proxy.onFailure();
            proxy.onSuccess(INSTAGRAM_TOKEN);
        });
    }

private:
    static constexpr const char* INSTAGRAM_TOKEN = "desktop";  // it opens nothing, and never leaves this process

    SignInProfile facebookUser_;
    SignInProfile instagramUser_;
};

DesktopKits desktopKits;
// Does not own what it points to.
SignInKits* kitsInUse = &desktopKits;

}  // namespace

SignInKits& SignInKits::get() {
    return *kitsInUse;
}

void SignInKits::use(SignInKits& kits) {
    kitsInUse = &kits;
}
