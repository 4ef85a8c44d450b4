// What the backend's traffic costs a frame.
#include "bench/bench.h"
#include "engine/io/web.h"
#include "engine/loop.h"
#include "engine/tween/tween.h"
#include "music/song_cover_data.h"
#include "online/parse_client.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "support/backend.h"
#include "support/pacing.h"
#include "support/stage.h"
#include "ui/leaderboard/popup_leaderboard.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/popup.h"

namespace {

class Online : public Stage {
public:
    // The backend is a member, so it is already constructed when the body asks for its config
    // file.
    Online() { config::load(backend.configFile()); }

    // Calls step and runs a frame until step returns false. That last frame still counts: with
    // frame < 300 there are 301 samples.
    static Percentiles timeFrames(const std::function<bool(int frame)>& step) {
        std::vector<double> samples;
        for (bool goOn = true; goOn;) {
            // Comes before the meter, so the time spent waiting is not part of the sample.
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
    // Set before the two requests are made, so that both stay open while the frames are timed.
    backend.setFault("stall");
    ParseClient::getSongListFromServer();
    ParseClient::updateGems(1);
    // These frames take the cost of starting the requests, which the figure leaves out.
    runFrames(5);
    report("empty frame with the backend stalled, p99", timeFrames([](int frame) { return frame < 300; }).p99, "ms",
           0.2);
}

TEST_F(Online, AFullLeaderboardOpens) {
    translation::load();
    CanvasGlobal& canvas = instantiate(buildCanvasGlobal, scenes::persistent());
    SongData::buildListSong();
    const SongData& song = *SongData::listSong().front();
    backend.order("seed", {{"count", 100}, {"songId", song.id}});

    // As on the home screen, the fonts are open and the sky is loaded by the time the button is pressed.
    const Picture sky = Picture::load("ui/backdrop");
    // Both pictures are held until the test ends, so the popup's frames do not pay for loading
    // them.
    const Picture cover = Picture::load(SongCoverData::coverOf(song));
    style::label(style::canvas(root(), "Home"), "Text", song.title);
    runFrames(5);

    // The same popup is opened twice. The first pass has to fetch the places, which leaves them in
    // the cache for the second, so the order matters.
    for (const std::string source : {"from the backend", "from the cache"}) {
        const Percentiles frames = timeFrames([&](int frame) {
            // Within the frame, as a press of the button does.
            if (frame == 0) tween::after(0, [&] { leaderboard::openPopupLeaderboard(song, GameMode::Normal); });
            // Goes on until the last of the 100 places is there and no request is open, so the
            // frames that build the rows are among the samples.
            return frame < 5 || web::isBusy() || !canvas.node().find("Place100");
        });
        report("leaderboard of 100 " + source + ", median frame", frames.median, "ms", 4);
        report("leaderboard of 100 " + source + ", worst frame", frames.max, "ms", 4);
        canvas.topPopup()->Close();
        // Gives the closed popup time to go; otherwise its old Place100 could end the next pass
        // too early.
        run(1);
    }
}
