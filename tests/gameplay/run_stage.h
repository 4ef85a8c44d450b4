// A run inside a test: a world with no looks, a song with no sound, and popups that only note being asked for.
#pragma once

#include <optional>

#include "engine/io/prefs.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/plain_world.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/rolling/rolling_scene.h"
#include "gameplay/run/run_popups.h"
#include "music/song_loader.h"
#include "support/bot.h"
#include "support/click_track.h"
#include "support/stage.h"

class NotingPopups : public RunPopups {
public:
    void showPopupContinueGame() override { asked.push_back("continue"); }
    void showPopupPauseGame() override { asked.push_back("pause"); }
    void openPopupCongratFirstLap() override { asked.push_back("first lap"); }
    void showPopupPauseGameImmediately() override { asked.push_back("pause at once"); }
    void openPopupCongratFirstLapImmediately() override { asked.push_back("first lap at once"); }
    void showPopupResult() override { asked.push_back("result"); }
    void recordChallengeRun(const ChallengeRun& run) override {
        asked.push_back(fmt::format("challenge {} at {}%", run.score, run.completionPercent));
    }
    void gobackToChallengeScene() override { asked.push_back("back to the challenge"); }

    std::vector<std::string> asked;
};

template <class Controller, auto buildRun>
class StageOfRun : public Stage {
public:
    using Asked = std::vector<std::string>;

    StageOfRun() {
        RunPopups::bind(popups);
        for (const GameMode mode : ALL_GAME_MODES) prefs::setInt("launch_tutorial" + gameModeName(mode), 2);
        scenes::define("Plain", [](Node& root) {
            buildRun(root);
            root.addChild("World").add<PlainWorld>();
        });
    }

    /// Up to the first touch, which the bot makes.
    void start(GameMode mode, const ClickTrack& track) {
        ASSERT_TRUE(SongLoader::instance().loadTrackData(track.beatFile()));
        ChosenRun run = ChosenRun::of(song, mode, kind);
        if (gemRatePercent) run.rules.gemRatePercent = *gemRatePercent;
        ChosenRun::choose(std::move(run));
        scenes::load("Plain");
        runFrames();
        ASSERT_TRUE(botPlaysUntilState(GameState::Playing));
    }

    static Controller& game() { return static_cast<Controller&>(*GameController::instance); }
    static void raise(int code) { EventManager::TriggerEvent(code); }
    /// In the next frame, as a button would.
    static void raiseInFrame(int code) {
        tween::after(0, [code] { raise(code); });
    }

    [[nodiscard]] static bool botPlaysUntil(const std::function<bool()>& holds, float seconds = 60) {
        const auto holdsOrPlays = [&] {
            if (holds()) return true;
            playAsBot(Bot{}, game());
            return false;
        };
        return runUntil(holdsOrPlays, seconds);
    }
    [[nodiscard]] static bool botPlaysUntilState(GameState state) {
        return botPlaysUntil([state] { return game().gameState() == state; });
    }
    [[nodiscard]] static bool botPlaysUntilNote(int note) {
        return botPlaysUntil([note] { return game().noteReached() == note; });
    }
    /// Runs that many frames watching `node`: in any frame that takes it farther than `leap` units, the pictures
    /// between that frame and the one before already show it near where it landed, not part of the way there. Gives
    /// how many such leaps it saw.
    static int watchLeaps(const Node& node, int frames, float leap = 0.5f, bool botPlays = false) {
        int leaps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = node.position();
            if (botPlays) playAsBot(Bot{}, game());
            runFrames();
            const Vec3 after = node.position();
            if (glm::distance(before, after) <= leap) continue;
            ++leaps;
            const motion::Between between(0.5f);
            EXPECT_LT(glm::distance(node.position(), after), leap / 2) << "frame " << frame;
        }
        return leaps;
    }
    [[nodiscard]] bool waitsForPopup(size_t count) {
        return runUntil([&] { return popups.asked.size() == count; }, 15);
    }

    NotingPopups popups;
    // What `start` opens: the song, whose lap limit a test may set, the kind of run, and a chance of gems other than
    // the mode's.
    SongRef song = std::make_shared<SongData>();
    RunKind kind = RunKind::SongList;
    std::optional<float> gemRatePercent;
};

using RunStage = StageOfRun<GameControllerGeneral, buildRollingScene>;
