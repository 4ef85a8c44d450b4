// What the player is owed, when the backend applied a call whose answer then never reached the game: lost on the way
// back, or held until the game was killed.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "support/backend.h"
#include "support/driven_game.h"
#include "support/wire_proxy.h"

namespace {

using Json = nlohmann::json;

constexpr const char* SETTLE = "wait 0.6; until requesting false 120; wait 0.6; until requesting false 120";
constexpr const char* START = "wait 2; until requesting false 120; until scene Songbook 10; wait 1";

// How the answer of a call that the backend applied never reaches the game: answered 502 in its place, or held until
// the test ends.
enum class Loss { Answer502, Hold };

class LostAnswer : public testing::Test {
public:
    LostAnswer() : proxy(backend.config()["backend"]["url"]) {
        phone.config = backend.config();
        phone.config["backend"]["url"] = proxy.url();
        phone.config["signIn"]["profile"] = phone.folder / "profile.json";
        phone.config["ads"]["fill"] = false;
        phone.setPref("num_sessions", 1);
    }

    // The next call of that function is applied by the backend, and then its answer lost.
    void lose(const std::string& function, Loss loss) {
        if (loss == Loss::Answer502) {
            proxy.fail(function, WireProxy::Mode::ForwardThenBadGateway);
        } else {
            proxy.fail(function, WireProxy::Mode::Delay, 1, 3600);
        }
    }

    // The calls of that function that the backend applied and whose answer was lost.
    int applied(const std::string& function) const {
        return int(std::ranges::count_if(proxy.forwarded(function), [](const WireProxy::Seen& call) {
            return call.mode != WireProxy::Mode::Forward;
        }));
    }

    void signIn() { phone.play("signin google; wait 0.4; tap ButtonConsent; {}", SETTLE); }

    // As the game itself would send it.
    Json call(const std::string& function, const httplib::Params& form) const {
        const Json& config = backend.config()["backend"];
        const std::string url = config["url"];
        const size_t path = url.find("/parse");
        httplib::Client client(url.substr(0, path));
        const httplib::Headers headers{{"X-Parse-Application-Id", config["appId"]},
                                       {"X-Parse-REST-API-Key", config["restApiKey"]}};
        const httplib::Result answer = client.Post(url.substr(path) + "/functions/" + function, headers, form);
        if (!answer || answer->status != 200) throw std::runtime_error(function + " failed");
        return Json::parse(answer->body)["result"];
    }

    Json onBackend() { return backend.order("player", {{"id", phone.pref("user_id")}}); }
    int gems() { return phone.state()["gems"]; }

    // A season in which the player alone scored, so that its prize is the first: 50 gems and 5 boxes.
    void scoreAndEndSeason(int season) {
        call("updateChallengeRecordAndGetLeaderboard", {{"uid", phone.pref("user_id").get<std::string>()},
                                                        {"season", std::to_string(season)},
                                                        {"score1", "700"},
                                                        {"score2", "0"},
                                                        {"score3", "0"},
                                                        {"completion", "40"}});
        backend.order("end-season");
    }

    void openThePrize() {
        phone.play("tap TabNormal; tap ButtonEnterChallenge; until popup PopupClaimChallengePrize 120; wait 0.5");
    }

    struct Holding {
        int gems;
        int boxes;
    };

    // A signed-in player, of `rivals` others, who scored in season 1: the season ended, its prize is offered. What the
    // player held before it.
    Holding offeredThePrize(int rivals = 0) {
        phone.play("{}; change xp 600", START);
        signIn();
        if (rivals > 0) backend.order("seed", {{"count", rivals}});
        scoreAndEndSeason(1);
        const Holding held{gems(), onBackend()["mb"].get<int>()};
        openThePrize();
        return held;
    }

    Backend backend;
    WireProxy proxy;
    DrivenGame phone;
};

}  // namespace

TEST_F(LostAnswer, OfAPrizeClaimGrantsThePrizeOnceOnBothSides) {
    const auto [before, boxes] = offeredThePrize();
    lose("setClaimedToRecord", Loss::Answer502);
    phone.play("tap ButtonClaim; {}", SETTLE);
    ASSERT_EQ(applied("setClaimedToRecord"), 1);
    EXPECT_EQ(gems(), before);
    phone.play("tap ButtonLeft; wait 1; key back; wait 1.5");

    // The prize is offered again, and this claim is the same one.
    phone.play("tap ButtonEnterChallenge; until popup PopupClaimChallengePrize 120; wait 0.5");
    phone.play("tap ButtonClaim; {}", SETTLE);
    EXPECT_TRUE(phone.shows("You received 50 gems"));
    phone.play("tap ButtonLeft; change xp 1; {}", SETTLE);
    EXPECT_EQ(phone.state()["popup"], "ChallengeScene");
    EXPECT_EQ(gems(), before + 50);
    EXPECT_EQ(onBackend()["gems"], before + 50);
    EXPECT_EQ(onBackend()["mb"], boxes + 5);

    phone.quit();
    phone.play("{}; {}", START, SETTLE);
    EXPECT_EQ(gems(), before + 50);
    EXPECT_EQ(onBackend()["gems"], before + 50);
}

// Scores that came late lift the player to the top after a claim made at rank 4 lost its answer: the claim, answered
// again, grants the prize that it stood for, not that of the new rank.
TEST_F(LostAnswer, OfAPrizeClaimGrantsThePrizeOfTheRankItWasMadeAt) {
    const auto [before, boxes] = offeredThePrize(3);
    EXPECT_TRUE(phone.shows("You ranked #4"));
    lose("setClaimedToRecord", Loss::Answer502);
    phone.play("tap ButtonClaim; {}", SETTLE);
    ASSERT_EQ(applied("setClaimedToRecord"), 1);
    phone.play("tap ButtonLeft; wait 1; key back; wait 1.5");

    // A run that ended an hour before the season did, whose new rank the device then learns (as the season's
    // leaderboard would tell it).
    const Json late = call("updateChallengeRecordAndGetLeaderboard", {{"uid", phone.pref("user_id").get<std::string>()},
                                                                      {"season", "1"},
                                                                      {"score1", "9000"},
                                                                      {"score2", "0"},
                                                                      {"score3", "0"},
                                                                      {"completion", "100"},
                                                                      {"playedAt", "1"},
                                                                      {"sentAt", std::to_string(2 * 3600 * 1000)}});
    phone.quit();
    Json ended = Json::parse(phone.pref("old_challenge_data").get<std::string>());
    ended["result"]["records"] = late["records"];
    ended["result"]["myRecord"] = {{"score1", 9000}, {"score2", 0}, {"score3", 0}};
    phone.setPref("old_challenge_data", ended.dump());

    // The claim goes again at the next launch and loses its answer again, so that the popup repeats it.
    lose("setClaimedToRecord", Loss::Answer502);
    phone.play("{}; {}", START, SETTLE);
    openThePrize();
    ASSERT_EQ(applied("setClaimedToRecord"), 2);
    EXPECT_TRUE(phone.shows("You ranked #1"));
    phone.play("tap ButtonClaim; {}", SETTLE);
    phone.attempt("tap ButtonLeft");
    phone.play("change xp 1; {}", SETTLE);
    EXPECT_EQ(gems(), before + 30);
    EXPECT_EQ(onBackend()["gems"], before + 30);
    EXPECT_EQ(onBackend()["mb"], boxes + 3);
}

TEST_F(LostAnswer, OfAPrizeClaimHeldUntilAKillGrantsItAtTheNextLaunch) {
    const auto [before, boxes] = offeredThePrize();
    lose("setClaimedToRecord", Loss::Hold);
    phone.play("tap ButtonClaim; wait 2");
    ASSERT_EQ(applied("setClaimedToRecord"), 1);
    phone.kill();

    phone.play("{}; {}", START, SETTLE);
    EXPECT_TRUE(phone.shows("You received 50 gems and 5 magic boxes"));
    phone.play("tap ButtonLeft; change xp 1; {}", SETTLE);
    EXPECT_EQ(gems(), before + 50);
    EXPECT_EQ(onBackend()["gems"], before + 50);
    EXPECT_EQ(onBackend()["mb"], boxes + 5);

    // The prize is not offered again, and claiming it once more would grant nothing.
    phone.play("tap TabNormal; tap ButtonEnterChallenge; until popup ChallengeScene 120; {}", SETTLE);
    EXPECT_NE(phone.state()["popup"], "PopupClaimChallengePrize");
    EXPECT_EQ(gems(), before + 50);
}

// The account that the lost sign-up made is this device's own: signing in again takes it as new, with all that the
// device gained meanwhile, and without asking whether to replace the device's progress.
class LostSignup : public LostAnswer, public testing::WithParamInterface<Loss> {};

TEST_P(LostSignup, KeepsTheDevicesProgressAndPurchases) {
    phone.play("{}; change gems 40; change xp 900; change planet 8", START);
    lose("signup", GetParam());
    phone.play("signin google; wait 0.4; tap ButtonConsent; wait 2");
    ASSERT_EQ(applied("signup"), 1);
    if (GetParam() == Loss::Hold) {
        phone.kill();
        phone.play(START);
    } else {
        phone.play(SETTLE);
        EXPECT_EQ(phone.state()["signedIn"], false);
        phone.attempt("tap ButtonLeft");
    }
    phone.play("change gems 20; change xp 300; change road 5");

    signIn();
    EXPECT_EQ(phone.state()["signedIn"], true);
    EXPECT_FALSE(phone.shows("replace the progress"));
    phone.play("change xp 1; {}", SETTLE);
    EXPECT_EQ(gems(), 60);
    EXPECT_EQ(phone.state()["xp"], 1201);
    const Json player = onBackend();
    EXPECT_EQ(std::tuple(player["gems"], player["xp"]), std::tuple(60, 1201));
    EXPECT_EQ(player["pPlanets"], Json::array({8}));
    EXPECT_EQ(player["pRoads"], Json::array({5}));
}

INSTANTIATE_TEST_SUITE_P(Each, LostSignup, testing::Values(Loss::Answer502, Loss::Hold),
                         [](const auto& loss) { return loss.param == Loss::Hold ? "Held" : "Answered502"; });
