// The whole game against the real backend, across devices, faults and launches.
#include <gtest/gtest.h>

#include <map>

#include "support/backend.h"
#include "support/driven_game.h"
#include "support/random_sums.h"

namespace {

using Json = nlohmann::json;

constexpr const char* SETTLE = "until requesting false 120";
constexpr const char* START = "wait 2; until requesting false 120";  // past the replay of pending changes

class Account : public testing::Test {
public:
    Account() { connect(phone); }

    void connect(DrivenGame& game) {
        game.config = backend.config();
        game.config["signIn"]["profile"] = phone.folder / "profile.json";
        game.setPref("num_sessions", 1);
    }

    static void signIn(DrivenGame& game, const std::string& provider) {
        game.play("signin {}; wait 0.3; tap ButtonConsent; wait 0.4; {}", provider, SETTLE);
    }

    Json onBackend() { return backend.order("player", {{"id", phone.pref("user_id")}}); }

    Backend backend;
    DrivenGame phone;
};

}  // namespace

TEST_F(Account, IsMadeFromTheProfileWhichThenShowsItsName) {
    phone.play("until scene Songbook 10; {}; tap ButtonAvatar; wait 0.5", START);
    phone.play("tap ButtonLoginGG; wait 0.3; tap ButtonConsent; wait 0.4; {0}; wait 1; {0}", SETTLE);
    EXPECT_EQ(phone.state()["popup"], "PopupProfile");
    EXPECT_FALSE(phone.shows("GroupLogin"));
    EXPECT_TRUE(phone.shows(phone.pref("user_display_name")));
}

TEST_F(Account, IsTakenOverByASecondDevice) {
    phone.play(START);
    EXPECT_TRUE(phone.pref("raw_data_cloud_song_v3").is_string());
    phone.play("change gems 40; change xp 900; change boxes 3; change planet 8; change song glass_tide_n");
    phone.play("change record paper_comet_e 0 120 2");
    signIn(phone, "facebook");
    phone.play("change keptGems -15; change boxes -1; change sticker 4; change road 5; {}", SETTLE);
    phone.play("change xp 50; change record glass_tide_e 8 77 3; {}", SETTLE);
    EXPECT_EQ(onBackend()["cc"], "de");

    DrivenGame tablet;
    connect(tablet);
    tablet.play("{}; change gems 1", START);
    signIn(tablet, "facebook");
    EXPECT_EQ(tablet.play("wait 0.5; state")["signedIn"], false);
    tablet.play("tap ButtonRight; wait 3.5; {}", SETTLE);

    EXPECT_EQ(tablet.state()["gems"], 25);
    EXPECT_EQ(tablet.state()["xp"], 950);
    const std::map<std::string, int> stored{{"magic_boxes", 3},
                                            {"vip_sticker_id", 4},
                                            {"song_unlockedglass_tide_n", 1},
                                            {"song_scorepaper_comet_eNormal", 120},
                                            {"song_scoreglass_tide_eHop", 77},
                                            {"song_starglass_tide_eHop", 3},
                                            {"owned_planet8", 1},
                                            {"owned_road5", 1}};
    for (const auto& [key, value] : stored) EXPECT_EQ(tablet.pref(key), value) << key;
}

// The game is killed only under a fault or while idle; Wire.ChangesCountOnceThroughLostAnswersAndKills kills it with
// calls under way.
TEST_F(Account, AThousandChangesSurviveFaultsAndKills) {
    phone.play(START);
    signIn(phone, "google");

    RandomSums sums(9);
    const auto upTo = [&sums](int count) { return sums.upTo(count); };
    const std::array faults{"none", "none", "refuse", "stall", "error", "portal", "hollow"};
    int best = 0;
    for (int round = 0; round < 40; ++round) {
        const std::string fault = faults[upTo(faults.size())];
        backend.setFault(fault);
        for (int change = 0; change < 25; ++change) {
            // One change in five is of the song's best score, in place of a sum.
            if (const RandomSums::Change next = sums.next(5); next.name) {
                phone.play("change {} {}", next.name, next.by);
            } else {
                phone.play("change record far_side_e 7 {} 1", best += next.amount);
            }
            phone.play("wait 0.02");
        }
        if (fault == "none") phone.play(SETTLE);
        if (upTo(2) == 0) {
            phone.kill();
            phone.play("wait {}", upTo(2) == 0 ? 0.1 : 1.1);
            if (fault == "none") phone.play(SETTLE);
        }
        const Json state = phone.state();
        ASSERT_EQ(state["gems"], sums.gems) << "round " << round;
        ASSERT_EQ(state["xp"], sums.xp) << "round " << round;
    }
    phone.kill();
    backend.setFault("none");
    phone.play(START);

    const Json player = onBackend();
    EXPECT_EQ(std::tuple(player["gems"], player["xp"], player["mb"]), std::tuple(sums.gems, sums.xp, sums.boxes));
    EXPECT_EQ(std::tuple(phone.state()["gems"], phone.state()["xp"], phone.pref("magic_boxes")),
              std::tuple(sums.gems, sums.xp, sums.boxes));
    EXPECT_EQ(phone.pref("ATTL_gems"), 0);

    DrivenGame tablet;
    connect(tablet);
    tablet.play(START);
    signIn(tablet, "google");
    tablet.play("wait 3.5; {}", SETTLE);
    EXPECT_EQ(tablet.pref("song_scorefar_side_eZigZag"), best);
}

TEST(WithoutABackend, SigningInFailsAtOnceWithADialog) {
    DrivenGame game;
    game.setPref("num_sessions", 1);
    game.play("wait 3; signin instagram; wait 0.3; tap ButtonConsent; wait 1");
    EXPECT_TRUE(game.shows("Oooh..."));
    EXPECT_EQ(game.state()["busy"], false);
    EXPECT_EQ(game.state()["signedIn"], false);
}
