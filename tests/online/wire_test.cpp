// The backend client over the real transport, with a proxy that loses answers and servers that never finish one.
#include <chrono>

#include "online/attl_helper.h"
#include "online/parse_client.h"
#include "online/parse_cloud.h"
#include "online/sign_in/login_helper.h"
#include "online_stage.h"
#include "support/backend.h"
#include "support/wire_proxy.h"

using Kelvor::Parse::ParseCloud;
using Mode = WireProxy::Mode;

namespace {

int gemsOnBackend(const Backend& backend) {
    return backend.order("player", {{"id", ClientUser::main().id}})["gems"].get<int>();
}

bool isAnyGemPending() {
    return ATTLHelper::getATTLGems() != 0 || ATTLHelper::getATTLUserDataSent().has_value();
}

// The real backend behind a proxy, and a player signed in through it with 100 gems.
class ThroughProxy : public OnlineStage {
protected:
    void signIn(const std::string& email, const std::string& name, const std::string& uid) {
        config::load(backend.configFile());
        config::set("backend.url", proxy.url());
        GemHelper::setGemsToLocal(100);
        LoginHelper::syncDataToParse(email, name, "GG", uid);
        settle();
    }

    Backend backend;
    WireProxy proxy{backend.config()["backend"]["url"]};
};

}  // namespace

// An answer lost after the backend applied the change: by a cut before its first byte, which the transport must not
// take as leave to send the call again itself, and by a 502. What the next launch sends again names itself by the
// same id, so the backend applies it once, and the device ends with the backend's balance.
TEST_F(ThroughProxy, GemsSpentWhileAnswersAreLostCountOnceOnDeviceAndBackend) {
    signIn("ada@example.org", "Ada", "88");
    ASSERT_TRUE(ClientUser::main().isSignedIn());
    ASSERT_EQ(gemsOnBackend(backend), 100);

    proxy.fail("updateUserData", Mode::ForwardThenCut);
    const std::size_t before = proxy.forwarded("updateUserData").size();
    GemHelper::update(-30);
    settle();
    EXPECT_EQ(proxy.forwarded("updateUserData").size(), before + 1) << "the cut call was sent once";
    EXPECT_EQ(gemsOnBackend(backend), 70);
    EXPECT_TRUE(isAnyGemPending()) << "no answer came";

    ParseClient::runATTLAtStartup();
    settle();
    EXPECT_EQ(gemsOnBackend(backend), 70);
    EXPECT_EQ(GemHelper::gems(), 70);
    EXPECT_FALSE(isAnyGemPending());

    proxy.fail("updateUserData", Mode::ForwardThenBadGateway);
    GemHelper::update(-20);
    settle();
    EXPECT_EQ(gemsOnBackend(backend), 50);
    EXPECT_TRUE(isAnyGemPending());
    const std::size_t lost = proxy.forwarded("updateUserData").size();
    ParseClient::runATTLAtStartup();
    settle();
    EXPECT_EQ(gemsOnBackend(backend), 50);
    EXPECT_EQ(GemHelper::gems(), 50);
    EXPECT_FALSE(isAnyGemPending());

    const std::vector<WireProxy::Seen> sent = proxy.forwarded("updateUserData");
    ASSERT_GT(sent.size(), lost);
    EXPECT_EQ(sent[lost].requestId, sent[lost - 1].requestId) << "sent again under its own id";
    EXPECT_EQ(sent[lost].body, sent[lost - 1].body) << "and as it was";
    EXPECT_FALSE(sent[lost].requestId.empty());
}

// A change made while an update waits to be sent again must not join it: under the same id the backend would take it
// for the first and drop the change.
TEST_F(ThroughProxy, AChangeMadeAfterAnUpdateWasLostTravelsUnderAnIdOfItsOwn) {
    signIn("bo@example.org", "Bo", "89");

    proxy.fail("updateUserData", Mode::Portal);  // never reaches the backend
    GemHelper::update(-30);
    settle();
    proxy.fail("updateUserData", Mode::ForwardThenBadGateway);
    GemHelper::update(-5);
    settle();
    GemHelper::updateToATTL(-15);  // kept for the next update
    ParseClient::runATTLAtStartup();
    settle();
    EXPECT_EQ(gemsOnBackend(backend), 50);
    EXPECT_EQ(GemHelper::gems(), 50);
    EXPECT_FALSE(isAnyGemPending());
}

class StalledServer : public ScriptedStage, public testing::WithParamInterface<Mode> {};

// The first call meets a server that never finishes its answer; the one queued behind it still goes, and is answered.
TEST_P(StalledServer, HoldsItsCallNoLongerThanTheDeadlineNorTheCallsBehindIt) {
    using Clock = std::chrono::steady_clock;
    WireProxy proxy(peer.url());
    config::set("backend.url", proxy.url());
    answer("getSongLeaderboardGlobal", R"([{"user":{"objectId":"r","dName":"Rival"},"songId":"b","score":5}])");
    proxy.fail("getSongLeaderboardGlobal", GetParam(), 1, 4);

    const Clock::time_point start = Clock::now();
    std::optional<Clock::duration> firstTook;
    std::optional<std::vector<SongRecord>> second;
    ParseClient::getSongLeaderboardGlobal("a", GameMode::Normal, [&](auto rows, bool failed) {
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(failed);
        firstTook = Clock::now() - start;
    });
    ParseClient::getSongLeaderboardGlobal("b", GameMode::Normal, [&](auto rows, bool) { second = rows; });
    ASSERT_TRUE(runUntil([&] { return second.has_value(); }, 3 * ParseCloud::CALL_DEADLINE));

    ASSERT_TRUE(firstTook);
    EXPECT_LT(*firstTook, std::chrono::duration<double>(ParseCloud::CALL_DEADLINE + 3));
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ(second->front().user.dName, "Rival");
    EXPECT_EQ(peer.requests().size(), 1u) << "only the second reached the server";
}

INSTANTIATE_TEST_SUITE_P(, StalledServer, testing::Values(Mode::Drip, Mode::Hang),
                         [](const auto& info) { return info.param == Mode::Drip ? "Drip" : "Hang"; });
