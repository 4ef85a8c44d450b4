// The whole game against the real backend through a proxy that loses answers after the backend has applied them,
// with the game killed at any moment, a call under way or not.
#include <gtest/gtest.h>

#include "support/backend.h"
#include "support/driven_game.h"
#include "support/random_sums.h"
#include "support/wire_proxy.h"

namespace {

using Json = nlohmann::json;
using Mode = WireProxy::Mode;

constexpr const char* SETTLE = "until requesting false 120";
constexpr const char* START = "wait 2; until requesting false 120";  // past the replay of pending changes

}  // namespace

TEST(Wire, ChangesCountOnceThroughLostAnswersAndKills) {
    Backend backend;
    WireProxy proxy(backend.config()["backend"]["url"]);
    DrivenGame phone;
    phone.config = backend.config();
    phone.config["backend"]["url"] = proxy.url();
    phone.config["signIn"]["profile"] = phone.folder / "profile.json";
    phone.setPref("num_sessions", 1);
    phone.play(START);
    phone.play("signin google; wait 0.3; tap ButtonConsent; wait 0.4; {}", SETTLE);

    RandomSums sums(24);
    const auto upTo = [&sums](int count) { return sums.upTo(count); };
    const std::array modes{Mode::Forward, Mode::ForwardThenCut, Mode::ForwardThenBadGateway, Mode::Delay};
    for (int round = 0; round < 16; ++round) {
        proxy.passAll();
        proxy.fail("updateUserData", modes[upTo(modes.size())], 1000, 1.5);
        for (int change = 0; change < 6; ++change) {
            const RandomSums::Change next = sums.next();
            phone.play("change {} {}; wait {}", next.name, next.by, 0.01 * upTo(100));
        }
        if (upTo(2) == 0) phone.kill();  // often with an update under way, or its answer held back
        phone.play("wait {}", upTo(2) == 0 ? 0.1 : 1.1);
        const Json state = phone.state();
        ASSERT_EQ(state["gems"], sums.gems) << "round " << round;
        ASSERT_EQ(state["xp"], sums.xp) << "round " << round;
    }
    proxy.passAll();
    phone.kill();
    phone.play(START);

    const Json player = backend.order("player", {{"id", phone.pref("user_id")}});
    EXPECT_EQ(std::tuple(player["gems"], player["xp"], player["mb"]), std::tuple(sums.gems, sums.xp, sums.boxes));
    EXPECT_EQ(std::tuple(phone.state()["gems"], phone.state()["xp"], phone.pref("magic_boxes")),
              std::tuple(sums.gems, sums.xp, sums.boxes));
    EXPECT_EQ(phone.pref("ATTL_gems"), 0);
    EXPECT_TRUE(phone.pref("ATTL_user_data_sent").is_null()) << "nothing is left to send again";
    EXPECT_GT(proxy.forwarded("updateUserData").size(), 16u);
}
