/*
 * Runs the sign-in routes through scripted kits and a scripted backend, and checks what is sent,
 * stored, logged and shown. A test arranges the kits' results and the answer to signup first, then
 * runs a route with take, which waits for the web to go quiet. Code 201 stands for a new account,
 * to which the device's belongings are uploaded. Code 202 stands for an existing one, which may
 * replace the device's progress only after the player agrees. The failures must leave the player
 * signed out, with no indicator left on the screen.
 */
#include "engine/io/encoding.h"
#include "engine/io/prefs.h"
#include "engine/tween/tween.h"
#include "music/song_helper.h"
#include "online/online_stage.h"
#include "online/sign_in/login_helper.h"
#include "platform/sign_in_kits.h"
#include "state/vip_helper.h"

namespace {

// Calls back before the kit's method returns, with whatever the test has put into the fields
// below.
struct ScriptedKits : SignInKits {
    void facebookLogIn(const std::vector<std::string>&, std::function<void(const SignInResult&)> callback) override {
        callback(result);
    }
    void graphGet(const std::string&, std::function<void(const json::Value&)> callback) override { callback(graph); }
    void facebookLogOut() override { loggedOutOf += "FB"; }
    void googleSignIn(const GoogleSignInConfiguration&, GoogleCallback callback) override { callback(result, google); }
    void googleSignOut() override { loggedOutOf += "GG"; }
    void quomiLogin(QuomiNetworks, const std::string&, QuomiLoginCallbackProxy proxy) override {
        // The token is a marker: a test searches the log for it to show that it is not written
        // there.
        result.cancelled ? proxy.onFailure() : proxy.onSuccess("token-secret");
    }

    SignInResult result;
    json::Value graph = json::Object{{"id", "77"}, {"username", "ada"}};
    SignInProfile google{"ada@example.org", "Ada", "88"};
    // Appended to at each log-out, so a second one would show as "GGGG" rather than pass unseen.
    std::string loggedOutOf;
};

class SignIn : public ScriptedStage {
public:
    SignIn() { SignInKits::use(kits); }

    // The frames come before settle, which could otherwise find no call open yet and return too
    // early.
    static void take(void (*route)()) {
        route();
        runFrames(2);
        settle();
    }

    ScriptedKits kits;
    Heard<LoggedInEvent> loggedIn;
};

}  // namespace

TEST_F(SignIn, ANewAccountIsSentAllThatTheDeviceHas) {
    config::set("backend.usernamePrefix", "user");
    config::set("backend.passwordPrefix", "pass");
    config::set("signIn.mailDomain", "made.up");
    GemHelper::update(12);
    MagicBoxHelper::updateToATTL(4);
    PlanetHelper::setOwned(8);
    RoadHelper::setOwned(4);
    SongHelper::setUnlocked("glass_tide_n");
    VIPHelper::setVipSticker(2);
    GameProgress::setSongRecord("glass_tide_e", GameMode::Normal, 5, 1);
    GameProgress::setSongRecord("paper_comet_e", GameMode::Hop, 50, 3);
    answer("signup", R"({"code":201,"user":{"objectId":"new","mb":2}})");
    take(LoginHelper::LogginApple);

    // The digest is of the configured prefix joined to the made-up address; the user name below is
    // built in the same way from its own prefix.
    const std::string password = encoding::md5Hex("pass77@made.up");
    // Only the start is compared, since the value of signupId is not known to the test.
    EXPECT_TRUE(bodiesSentTo("signup").at(0).starts_with(
        "displayName=ada&providerId=FB&providerUid=77&email=77%40made.up&username=" +
        encoding::md5Hex("user77@made.up") + "&password=" + password + "&gems=12&xp=0&vsi=2&signupId="))
        << bodiesSentTo("signup").at(0);
    EXPECT_FALSE(logged(password) || logged("token-secret"));
    EXPECT_EQ(prefs::getString("user_id"), "new");
    EXPECT_EQ(prefs::getInt("facebook_connected"), 1);
    EXPECT_EQ(loggedIn.events.size(), 1u);
    EXPECT_FALSE(screens.busy);

    // Gems are missing here because the sign-up form already carried the 12; sending them again
    // would count them twice.
    const ParseUser upload{.objectId = "new",
                           .mb = 3,
                           .vsi = 2,
                           .pPlanets = std::vector{8},
                           .pRoads = std::vector{4},
                           .pSongs = std::vector<std::string>{"glass_tide_n"}};
    EXPECT_EQ(bodiesSentTo("updateUserData").at(0), json::write(upload));
    // No answer is served for updateUserData, so the upload fails and the boxes must stay pending.
    EXPECT_EQ(ATTLHelper::getATTLMagicBoxes(), 3) << "that upload failed";
    EXPECT_EQ(ATTLHelper::getATTLRecords(GameMode::Hop).size(), 1u);
}

TEST_F(SignIn, ANewAccountWithoutPurchasesIsStillSentItsRecords) {
    GameProgress::setSongRecord("glass_tide_e", GameMode::Normal, 5, 1);
    GameProgress::setSongRecord("paper_comet_e", GameMode::Hop, 50, 3);
    answer("signup", R"({"code":201,"user":{"objectId":"new","mb":1}})");
    answer("setSongRecords", "2");
    take(LoginHelper::loginGoogle);

    EXPECT_TRUE(bodiesSentTo("updateUserData").empty());
    // Both modes travel in a single call, Hop before Normal although they were recorded the other
    // way round.
    EXPECT_EQ(bodiesSentTo("setSongRecords").at(0),
              R"({"records":[{"songId":"paper_comet_e","score":50,"stars":3,"mode":"Hop"},)"
              R"({"songId":"glass_tide_e","score":5,"stars":1,"mode":"Normal"}],"uid":"new"})");
    EXPECT_TRUE(ATTLHelper::getATTLRecords(GameMode::Hop).empty());
}

TEST_F(SignIn, ADeviceWithProgressAsksBeforeItIsReplaced) {
    GemHelper::update(5);
    VIPHelper::setVipSticker(3);
    PlanetHelper::changePlanet(4);
    ClientUser::main().country = "fr";
    // Has no vsi, while its planet and country differ from the device's, so each of the checks
    // after the takeover can tell whose value won.
    answer("signup", R"({"code":202,"user":{"objectId":"old","pId":"GG","pUid":"88","gems":90,"cc":"de","planet":8}})");

    take(LoginHelper::loginGoogle);
    EXPECT_EQ(screens.dialogs, std::vector{tr("replace_user_data")});
    EXPECT_FALSE(screens.busy);
    // The first button declines: the kit is logged out and the device keeps its 5 gems. The second
    // round accepts with the other button.
    screens.dialog.button1Action();
    EXPECT_EQ(kits.loggedOutOf, "GG");
    EXPECT_FALSE(ClientUser::main().isSignedIn());
    EXPECT_EQ(GemHelper::gems(), 5);
    EXPECT_TRUE(loggedIn.events.empty());

    take(LoginHelper::loginGoogle);
    screens.dialog.button2Action();
    EXPECT_TRUE(ClientUser::main().isSignedIn());
    EXPECT_EQ(GemHelper::gems(), 90);
    EXPECT_EQ(loggedIn.events.size(), 1u);
    EXPECT_EQ(PlanetHelper::planetId(), 8);
    // The device's pending choice of planet 4 is dropped, or a later upload would undo the
    // account's 8.
    EXPECT_EQ(ATTLHelper::getATTLPlanet(), ATTLHelper::NO_CHOICE);
    EXPECT_EQ(ATTLHelper::getATTLVipSticker(), 3) << "the device's sticker stays when the account has none";
    EXPECT_EQ(ATTLHelper::getATTLCountryCode(), "fr");

    answer("getSongRecords", R"([{"songId":"paper_comet_e","score":70,"stars":2}])");
    tween::killAll();  // as the screens of a run do when they are left
    // The account's records must arrive even though every tween has been killed, so their fetch
    // cannot depend on one.
    EXPECT_TRUE(runUntil([] { return GameProgress::getSongScore("paper_comet_e", GameMode::Normal) == 70; }, 120));
}

TEST_F(SignIn, TheDeviceOrElseTheAccountGivesTheCountryInAnyCase) {
    struct Case {
        const char* device;
        std::optional<std::string> account;
        const char* country;
        const char* uploaded;
    };
    // The device's country wins when it is valid, and is left to upload only if the account's
    // differs: "fr" over "DE" is uploaded, while "DE" and "de" are the same country. Invalid codes
    // such as "xx" count as none.
    const Case cases[]{
        {"", "DE", "de", ""},     {"", "xx", "", ""},     {"", "d\x1b", "", ""},  {"xx", std::nullopt, "", ""},
        {"fr", "DE", "fr", "fr"}, {"de", "de", "de", ""}, {"DE", "de", "de", ""},
    };
    for (const auto& [device, account, country, uploaded] : cases) {
        // Clears what the previous case left to upload, which would otherwise be read as this
        // one's.
        ATTLHelper::deleteATTLCountryCode();
        ClientUser::main().country = device;
        ParseUser{.objectId = "old", .cc = account}.castToMainUser();
        EXPECT_EQ(ClientUser::main().country, country) << device << " and " << account.value_or("none");
        EXPECT_EQ(ATTLHelper::getATTLCountryCode(), uploaded) << device << " and " << account.value_or("none");
    }
}

TEST_F(SignIn, EveryFailureLeavesThePlayerSignedOutAndFreeToGoOn) {
    struct Case {
        const char* name;
        void (*route)();
        std::function<void()> arrange;
        size_t dialogs;
        std::string loggedOutOf;
    };
    const auto cancel = [this] { kits.result.cancelled = true; };
    const std::vector<Case> cases{
        {"cancelled", LoginHelper::loginFacebook, cancel, 1, "FB"},
        {"cancelled silently", LoginHelper::loginGoogle, cancel, 0, ""},
        {"the kit failed", LoginHelper::LogginApple, cancel, 0, ""},
        {"faulted", LoginHelper::loginGoogle, [this] { kits.result.error = "broken"; }, 1, "GG"},
        {"blank address", LoginHelper::loginGoogle, [this] { kits.google.email = "  "; }, 1, "GG"},
        {"no id", LoginHelper::loginFacebook, [this] { kits.graph = json::Object{}; }, 1, "FB"},
        {"no user id", LoginHelper::loginGoogle, [this] { answer("signup", R"({"code":201,"user":{}})"); }, 1, ""},
        {"a portal", LoginHelper::loginGoogle, [this] { peer.serve("/functions/signup", {"<html>"}); }, 1, ""},
        {"a hostile page", LoginHelper::loginGoogle,
         [this] { peer.serve("/functions/signup", {"\x1b]0;owned\x07<p>\r\nsignup: forged"}); }, 1, ""},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Assigns to the same object that was handed to SignInKits::use, so the reset needs no new
        // registration.
        kits = {};
        screens.dialogs.clear();
        failure.arrange();
        take(failure.route);
        EXPECT_EQ(screens.dialogs.size(), failure.dialogs);
        EXPECT_EQ(kits.loggedOutOf, failure.loggedOutOf);
        EXPECT_FALSE(screens.busy || ClientUser::main().isSignedIn());
    }
    // Only the last three cases get as far as the backend; the six before them must fail without
    // sending a sign-up.
    EXPECT_EQ(bodiesSentTo("signup").size(), 3u);
    EXPECT_TRUE(loggedIn.events.empty());
    // The page's line break is escaped, so its "signup: forged" cannot start a log line of its
    // own.
    EXPECT_TRUE(logged("error = \\x1b]0;owned\\x07<p>\\r\\nsignup: forged"));
}
