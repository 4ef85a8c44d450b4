// What the backend's traffic costs a frame.
#include "bench/bench.h"
#include "engine/io/web.h"
#include "engine/loop.h"
#include "engine/ui/build.h"
#include "online/leaderboard_helper.h"
#include "online/parse_client.h"
#include "platform/config.h"
#include "services/network_picture.h"
#include "state/client_user.h"
#include "support/backend.h"
#include "support/pacing.h"
#include "support/stage.h"

namespace {

class Online : public Stage {
public:
    Online() { config::load(backend.configFile()); }

    static Percentiles timeFrames(const std::function<bool(int frame)>& step) {
        std::vector<double> samples;
        for (bool goOn = true; goOn;) {
            waitForOutsideWork();
            const Meter meter;
            goOn = step(int(samples.size()));
            loop::runFrame();
            samples.push_back(meter.milliseconds());
        }
        return Percentiles::of(samples);
    }

    Backend backend;
};

}  // namespace

TEST_F(Online, AStalledBackend) {
    ClientUser::main().id = "me";
    ClientUser::main().providerUid = "1";
    backend.setFault("stall");
    ParseClient::getSongListFromServer();
    ParseClient::updateGems(1);
    runFrames(5);
    report("empty frame with the backend stalled, p99", timeFrames([](int frame) { return frame < 300; }).p99, "ms",
           0.2);
}

TEST_F(Online, AFullLeaderboardsRowsAndPictures) {
    backend.order("seed", {{"count", 100}, {"songId", "song"}});
    LeaderboardHelper::Rows rows;
    LeaderboardHelper::load("song", GameMode::Normal, [&](auto answer) { rows = answer; });
    report("100 leaderboard rows arriving, worst frame", timeFrames([](int) { return web::isBusy(); }).max, "ms", 4);

    ASSERT_EQ(rows.size(), 100u);

    auto& owner = root().add<Component>();
    size_t loaded = 0;
    const Percentiles avatars = timeFrames([&](size_t frame) {
        if (frame < rows.size()) {
            NetworkAvatarData avatar = rows[frame].user.toClientUser().createNetworkAvatarData();
            avatar.onLoadedUserAvatar = [&](bool) { ++loaded; };
            ui::image(root(), "Avatar").node().add<NetworkAvatar>().load(owner, avatar);
        }
        return loaded < rows.size();
    });
    report("100 avatars downloading, p99 frame", avatars.p99, "ms", 4);
}
