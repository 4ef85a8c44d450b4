// ParseClient: making a new account, and taking over one that exists.
#include "core/events.h"
#include "core/screens.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/io/translation.h"
#include "music/song_helper.h"
#include "online/attl_helper.h"
#include "online/client/cloud_call.h"
#include "online/parse_client.h"
#include "online/sign_in/login_helper.h"
#include "platform/config.h"
#include "services/analytic_helper.h"
#include "services/location_helper.h"
#include "services/network_picture.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"

using namespace Kelvor::Parse;

namespace {

std::optional<std::string> valueOf(const web::Fields& fields, std::string_view key) {
    const auto field = std::ranges::find(fields, key, &web::Fields::value_type::first);
    return field == fields.end() ? std::nullopt : std::optional(field->second);
}

// Who signs up, with the totals that the form carries.
ParseUser applicant(const web::Fields& userParams) {
    return {.dName = valueOf(userParams, "displayName"),
            .pId = valueOf(userParams, "providerId"),
            .pUid = valueOf(userParams, "providerUid"),
            .email = valueOf(userParams, "email"),
            .gems = GemHelper::gems(),
            .xp = LevelHelper::getCurrentXp()};
}

std::string usernameOf(const ParseUser& applicant) {
    return encoding::md5Hex(config::getString("backend.usernamePrefix") + emptyIfNull(applicant.email));
}

// A sign-up from the moment it is sent until an answer says what became of it. The account that it made may not have
// been heard of: a repeat carries the same id and totals, and the backend answers it as it answered the first.
struct PendingSignup {
    std::string username;
    std::string signupId;
    int gems = 0;  // the totals that the account was made with
    std::int64_t xp = 0;

    void fields(auto& field) {
        field("username", username);
        field("signupId", signupId);
        field("gems", gems);
        field("xp", xp);
    }
};

constexpr const char* PENDING_SIGNUP = "pending_signup";

// The pending sign-up of this account, or else a new one with the device's totals, once it is on disk; none while the
// store cannot save it, since an account that a lost answer leaves behind must be one that the device remembers.
std::optional<PendingSignup> startSignup(const ParseUser& applicant) {
    const std::string username = usernameOf(applicant);
    std::optional<PendingSignup> signup = json::read<PendingSignup>(prefs::getString(PENDING_SIGNUP));
    if (!signup || signup->username != username) {
        signup = PendingSignup{username, cloud::newRequestId(), applicant.gems, applicant.xp};
        prefs::setString(PENDING_SIGNUP, json::write(*signup));
    }
    prefs::commit();
    if (!prefs::isSaved(PENDING_SIGNUP)) return std::nullopt;
    return signup;
}

web::Fields signupForm(web::Fields form, const ParseUser& applicant, const PendingSignup& signup) {
    const std::string email = emptyIfNull(applicant.email);
    Log::debug("begin signup: username = {}", signup.username);
    form.emplace_back("username", signup.username);
    form.emplace_back("password", encoding::md5Hex(config::getString("backend.passwordPrefix") + email));
    form.emplace_back("gems", std::to_string(applicant.gems));
    form.emplace_back("xp", std::to_string(applicant.xp));
    const ClientUser& user = ClientUser::main();
    if (LocationHelper::isValidCountry(user.country)) form.emplace_back("cc", user.country);
    if (user.isVipMember()) form.emplace_back("vsi", std::to_string(user.stickerId));
    form.emplace_back("signupId", signup.signupId);
    return form;
}

void becomeNewUser(const std::string& id, const ParseUser& applicant) {
    ClientUser& user = ClientUser::main();
    user.id = id;
    user.displayName = *applicant.dName;
    user.providerId = *applicant.pId;
    user.providerUid = *applicant.pUid;
    user.email = emptyIfNull(applicant.email);
    if (user.isFacebookUser()) user.facebookId = user.providerUid;
    ClientUser::saveMainUser();
    LoginHelper::cacheFacebookConnected(user.providerId);
    NetworkAvatar::cancelLoadAll();
}

// The transport's own words, except where the game has better ones.
Text describe(const std::string& reason) {
    if (ParseCloud::instance().activeUrl().empty()) return tr("msg_no_server");
    return reason == cloud::UNREADABLE_ANSWER ? tr("msg_unknown_error") : Text(reason);
}

bool deviceHasProgress() {
    return GemHelper::gems() > 0 || LevelHelper::level() > 1;
}

// What is free needs no record of ownership.
void keepPurchasesPending() {
    for (const PlanetInfo& planet : PlanetHelper::listPlanet()) {
        if (planet.price != 0 && PlanetHelper::isOwned(planet.id)) ATTLHelper::addATTLPurchasedPlanet(planet.id);
    }
    for (const RoadInfo& road : RoadHelper::listRoad()) {
        if (road.price != 0 && RoadHelper::isOwned(road.id)) ATTLHelper::addATTLPurchasedRoad(road.id);
    }
    for (const ThemeInfo& theme : ThemeHelper::listTheme()) {
        if (theme.price != 0 && ThemeHelper::isOwned(theme.id)) ATTLHelper::addATTLPurchasedTheme(theme.id);
    }
    for (const SongRef& song : SongData::listSong()) {
        if (SongHelper::isSongUnlocked(song->id)) ATTLHelper::addATTLPurchasedSong(song->id);
    }
}

}  // namespace

void ParseClient::signup(const web::Fields& userParams, std::function<void(int code)> callback) {
    ParseUser player = applicant(userParams);
    if (!player.pId || !player.pUid || !player.dName) {
        Log::error("signup pamams missing: requires providerId, providerUid, displayName");
        callback(CODE_PARSE_CLOUD_ERROR);
        return;
    }
    const std::optional<PendingSignup> started = startSignup(player);
    if (!started) {
        Log::warn("signup: not sent, since it can't be saved");
        Screens::get().showDialogOneButton(tr("oooh"), tr("msg_unknown_error"), tr("ok"));
        callback(CODE_PARSE_CLOUD_ERROR);
        return;
    }
    const PendingSignup& pending = *started;
    player.gems = pending.gems;
    player.xp = pending.xp;

    const auto onExistingAccount = [callback, providerId = *player.pId](const ParseUser& account) {
        Log::debug("signup: username existed: ");
        const auto accept = [=](int code) {
            takeOver(account, providerId);
            callback(code);
        };
        if (!deviceHasProgress()) return accept(CODE_PARSE_CLOUD_SUCCESS);
        callback(CODE_USER_EXISTED);
        Screens::get()
            .showDialogTwoButton("", tr("replace_user_data"), tr("no"), tr("yes"))
            .setOnButton1Click([callback] { callback(CODE_DENIED_LOGIN); })
            .setOnButton2Click([accept] { accept(CODE_ACCEPTED_LOGIN); });
    };

    const auto onNewAccount = [callback, player](const ParseUser& account) {
        Log::debug("signup: new user: ");
        becomeNewUser(*account.objectId, player);
        // Before the caller hears, so that no update of its own gets an answer without the device's progress.
        updateDataFromLocalToServer(account, player);
        callback(CODE_PARSE_FIRST_LOGIN);
        AnalyticHelper::logEventLogin(*player.pId);
    };

    const web::Fields form = signupForm(userParams, player, pending);
    cloud::sendNow<SignupResponseSuccess>({"signup", form}, [=](const auto& answer) {
        if (!answer.result) {
            Log::warn("signup: reason = {}, error = {}", cloud::peerText(answer.reason), cloud::peerText(answer.text));
            Screens::get().showDialogOneButton(tr("oooh"), describe(answer.reason), tr("ok"));
            callback(CODE_PARSE_CLOUD_ERROR);
            return;
        }
        prefs::deleteKey(PENDING_SIGNUP);
        if (answer.result->code == CODE_USER_EXISTED) {
            onExistingAccount(answer.result->user);
        } else {
            onNewAccount(answer.result->user);
        }
    });
}

void ParseClient::takeOver(const ParseUser& account, const std::string& providerId) {
    LoginHelper::cacheFacebookConnected(providerId);
    account.castToMainUser();
    ParseCloud::instance().startRoutine(getDataFromServerToLocal());
    NetworkAvatar::cancelLoadAll();
    ATTLHelper::setATTLVipSticker(ClientUser::main().stickerId);
    Screens::get().refreshGemLabels();
    EventManager::TriggerEvent(MagicBoxChangedEvent{});
    AnalyticHelper::logEventLogin(providerId);
    resendPendingClaim();
}

// All that the device has and the new account lacks becomes pending, so it arrives even if this upload does not.
void ParseClient::updateDataFromLocalToServer(const ParseUser& account, const ParseUser& signedUpWith) {
    ATTLHelper::updateGems(GemHelper::gems() - signedUpWith.gems);
    ATTLHelper::updateXp(static_cast<int>(LevelHelper::getCurrentXp() - signedUpWith.xp));
    ATTLHelper::setATTLMagicBoxes(MagicBoxHelper::magicBoxes() - account.mb);
    ATTLHelper::setATTLVipSticker(ClientUser::main().stickerId);
    // What the player chose before the account was made is the account's too, unless it is what every account has.
    for (const PlanetInfo& planet : PlanetHelper::listPlanet()) {
        if (planet.price != 0 && planet.id == PlanetHelper::planetId()) ATTLHelper::setATTLPlanet(planet.id);
    }
    for (const RoadInfo& road : RoadHelper::listRoad()) {
        if (road.price != 0 && road.id == RoadHelper::roadId()) ATTLHelper::setATTLRoad(road.id);
    }
    if (const std::string& theme = ThemeHelper::themeId(); !ThemeHelper::isThemeRandom(theme)) {
        ATTLHelper::setATTLTheme(theme);
    }
    keepPurchasesPending();
    keepLocalRecordsPending();
    updateUserDataFromLocalToServer(syncLocalRecordsToServer);
}

void ParseClient::updateUserDataFromLocalToServer(std::function<void()> callbackOnSuccess) {
    const ParseUser nothing{.objectId = ClientUser::main().id};
    if (createATTLUser(ATTLType::PurchasedSong) == nothing) return callbackOnSuccess();
    sendUserData(ATTLType::PurchasedSong, std::move(callbackOnSuccess));
}
