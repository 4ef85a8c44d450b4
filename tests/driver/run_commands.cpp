/*
 * Starts runs of songs, plays them with a bot and reports on them. `run` checks its arguments,
 * lets the game come to rest, drops what is going on, loads the song, chooses the run and changes
 * the scene, in that order. Beats are gathered from events in a log that `beats` answers and `run`
 * clears. The bot lives in a shared optional, which `bot` fills or empties and a hook before each
 * frame reads.
 */
#include <set>

#include "app/loading_scene.h"
#include "core/events.h"
#include "driver/commands.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "gameplay/rolling/game_controller_general.h"
#include "music/music_playback.h"
#include "music/song_loader.h"
#include "platform/sheet.h"
#include "state/scene_helper.h"
#include "state/theme_helper.h"
#include "support/bot.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/popup.h"
#include "ui/songs/song_start.h"

namespace {

// Indexed by the number of the enumeration's value, so the order here must be the enumeration's
// own. A value past the end makes `at` throw.
constexpr std::array GAME_STATE_NAMES{"PrePlay", "Playing", "GameOver", "Pause"};
constexpr std::array ACCURACY_NAMES{"Miss", "Great", "Perfect"};

// Registers itself by reference when it is built, so it has to stay at one address;
// `addRunCommands` keeps it behind a shared pointer for that.
class BeatLog : public EventListener<BeatActionEvent> {
public:
    BeatLog() {
        beats_.reserve(10'000);  // so that `measure` counts none of its growth
        EventRegister::StartEventListener<BeatActionEvent>(*this);
    }

    void OnEvent(BeatActionEvent event) override { beats_.push_back({event.moment, event.accuracy}); }
    void clear() { beats_.clear(); }

    Answer describe() const {
        Answer list = Answer::array();
        for (const auto& [time, accuracy] : beats_) {
            list.push_back({{"time", time}, {"accuracy", ACCURACY_NAMES.at(size_t(accuracy))}});
        }
        return {{"beats", list}};
    }

private:
    std::vector<std::pair<double, BeatActionAccuracy>> beats_;
};

GameMode modeNamed(const std::string& name) {
    // Compares what `gameModeName` gives for each mode, so the names accepted here are the ones
    // that the state reports as `mode`.
    const auto found = std::ranges::find(ALL_GAME_MODES, name, gameModeName);
    if (found == ALL_GAME_MODES.end()) throw CommandError("unknown mode: " + name);
    return *found;
}

// The fifth world has a scene but is no theme that can be chosen.
std::string chooseWorld(GameMode mode, const std::string& theme) {
    const auto& themes = ThemeHelper::listTheme();
    const bool canBeChosen = std::ranges::find(themes, theme, &ThemeInfo::id) != themes.end();
    // Done before the scene is looked up, because `getSceneByTheme` is given only the mode and not
    // the theme.
    if (canBeChosen) ThemeHelper::changeThemeToLocal(theme);
    // Planet Rush takes its scene from the helper whatever theme was named. For the other modes a
    // theme that can't be chosen is itself the scene's name, with "Hop" in front in that mode: "X"
    // becomes "HopX" there and stays "X" elsewhere.
    const bool needsTheme = mode != GameMode::PlanetRush;
    const std::string scene =
        canBeChosen || !needsTheme ? SceneHelper::getSceneByTheme(mode) : (mode == GameMode::Hop ? "Hop" : "") + theme;
    if (!scenes::isDefined(scene)) throw CommandError("unknown scene: " + scene);
    return scene;
}

void removePopups() {
    CanvasGlobal::instance->node().forEach<Popup>([](Popup& popup) { popup.node().destroy(); });
}

// Does what a button of the HUD or of a run's popup would, with no animation and no price.
void raiseCode(const std::string& name) {
    static const std::map<std::string, int> CODES{{"PAUSE_GAME", GameEvent::PAUSE_GAME},
                                                  {"RESUME_GAME", GameEvent::RESUME_GAME},
                                                  {"CONTINUE_PLAYING", GameEvent::CONTINUE_PLAYING},
                                                  {"RESTART_GAME", GameEvent::RESTART_GAME}};
    // Checked before the popups go, so that an unknown name changes nothing.
    if (!CODES.contains(name)) throw CommandError("unknown code: " + name);
    removePopups();
    EventManager::TriggerEvent(CODES.at(name));
}

bool isTransitionShowing() {
    return CanvasGlobal::instance->groupSceneTransition->node().isActive();
}

Sheet* openSheet() {
    return scenes::persistent().getInChildren<Sheet>();
}

// Closes ads and prompts as a player would, and lets a scene that is on its way arrive and start.
void settle(Driver& driver) {
    constexpr int QUIET_FRAMES = 2;  // an ad's answer takes one, and so does the start of a scene
    Ref<Node> scene;
    int quietFor = 0;
    const auto isSettled = [&] {
        // Closes at most one sheet at each look. If another was waiting behind it, the next look
        // finds that one.
        if (Sheet* sheet = openSheet()) sheet->onBack();
        // `scene` still holds the root seen at the last look, and is empty if that root has been
        // destroyed since, so a change of scene starts the count again. At the first look it is
        // empty too: an undisturbed game counts 0, 1, 2 and is settled at the third look.
        quietFor = scene && !openSheet() && !isTransitionShowing() ? quietFor + 1 : 0;
        scene = scenes::root();
        return quietFor >= QUIET_FRAMES;
    };
    if (!driver.runUntil(isSettled, 5)) throw CommandError("the game does not come to rest");
}

// Nothing that was going on may load a song, or open a scene or a popup, after this.
void dropWhatIsGoingOn() {
    // The routines are stopped before the run itself is dropped, since they are what could still
    // open something new.
    if (auto* loading = scenes::root().getInChildren<LoadingScene>()) loading->stopRoutines();
    if (Songbook::instance) Songbook::instance->stopRoutines();
    songStart::pausePreview();
    // Only a scene with a controller has a run to end. The popups and the indicator below are
    // outside it, so they are cleared in either case.
    if (GameController::instance) {
        liftHopFinger();
        MusicPlayback::instance().stop();
        tween::killAll();
        GameController::instance->letTimeRun();
        GameController::instance->abandon();
    }
    removePopups();
    Screens::get().hideIndicator();
}

void loadSong(Driver& driver, const SongRef& song) {
    SongLoader& loader = SongLoader::instance();
    // Shared with the callback, which could still be called after the wait below has given up and
    // this function has returned.
    const auto isLoaded = std::make_shared<bool>(false);
    loader.loadSong(song, [isLoaded] { *isLoaded = true; });
    // Ends when the song is there, when the loader has stopped without calling back, or at the
    // limit. The flag tells success from the other two, so the result of the wait is not needed.
    driver.runUntil([&] { return *isLoaded || !loader.isLoading(); }, 60);
    if (*isLoaded) return;
    // `dropWhatIsGoingOn` has stopped the routines of the loading scene, so without this the game
    // would be stuck in it after the error.
    if (scenes::root().getInChildren<LoadingScene>()) scenes::load(SceneHelper::HOME_SCENE);  // it no longer would
    throw CommandError("can't load " + song->id);
}

void startRun(Driver& driver, Arguments& arguments) {
    const std::string id = arguments.word();
    const SongRef song = SongData::find(id);
    // An unknown song, mode or scene throws in these lines, before the run that is being played is
    // disturbed.
    if (!song) throw CommandError("unknown song: " + id);
    const GameMode mode = modeNamed(arguments.word());
    const std::string scene = chooseWorld(mode, arguments.word());

    settle(driver);  // the command may come at any moment
    dropWhatIsGoingOn();
    loadSong(driver, song);
    // The choice has to be in place before the scene changes, so that the new scene finds it when
    // it starts.
    ChosenRun::choose(ChosenRun::of(song, mode));
    SceneHelper::performSceneTransition(scene, 1);
    // Waits for the old root to go: the `Ref` taken here turns empty once that node is destroyed.
    driver.runUntil([left = Ref(scenes::root())] { return !left; }, 2);
}

void describeRun(Answer& state) {
    const GameController* run = GameController::instance.get();
    // Outside a run none of these keys is added, so a reader can tell by their absence that
    // nothing is being played.
    if (!run || !run->song()) return;
    state["song"] = run->song()->id;
    state["mode"] = gameModeName(GameController::mode());
    state["gameState"] = GAME_STATE_NAMES.at(size_t(run->gameState()));
    state["lap"] = run->lapReached();
    state["score"] = run->score();
    state["stars"] = run->starCount();
    state["notes"] = run->noteCount();
    state["note"] = run->noteReached();
    state["collectedGems"] = run->collectedGems();
    // Asked of the loader and not of the run, so the two songs can be compared. The key is left
    // out while the loader has none.
    if (const SongRef& loaded = SongLoader::instance().songData()) state["loadedSong"] = loaded->id;
}

// The names of the pictures on the scene's sprites and meshes.
Answer listPictures() {
    // A set, so a picture that many sprites share is listed once, and the names come out sorted.
    std::set<std::string> names;
    const auto add = [&names](const Component& renderer, const Picture& picture) {
        if (renderer.isLive() && picture) names.insert(picture.name());
    };
    scenes::root().forEach<SpriteRenderer>([&add](SpriteRenderer& sprite) { add(sprite, sprite.picture()); });
    scenes::root().forEach<MeshRenderer>([&add](MeshRenderer& mesh) { add(mesh, mesh.material().texture); });
    return {{"pictures", names}};
}

}  // namespace

void addRunCommands(Driver& driver) {
    const auto beats = std::make_shared<BeatLog>();
    // Empty while the bot is off. The outer pointer lets the command and the frame hook see the
    // same value.
    const auto bot = std::make_shared<std::optional<Bot>>();

    driver.addState(describeRun);
    driver.addCommand("beats", [beats](Arguments&) { return beats->describe(); });
    driver.addCommand("pictures", [](Arguments&) { return listPictures(); });
    driver.addCommand("run", [&driver, beats](Arguments& arguments) {
        startRun(driver, arguments);
        // Cleared only now, because `startRun` lets frames pass in which the previous run may
        // still log beats.
        beats->clear();
        driver.runUntil([] { return !isTransitionShowing(); }, 2);
        return Answer();
    });
    driver.addCommand("raise", [](Arguments& arguments) {
        raiseCode(arguments.word());
        return Answer();
    });
    driver.addCommand("bot", [bot](Arguments& arguments) {
        const std::string word = arguments.word();
        if (word != "on" && word != "off") throw CommandError("the bot is on or off");
        if (word == "off") {
            bot->reset();
            // The bot may have been holding the finger down in a Hop run, and no later frame of
            // its own would lift it.
            liftHopFinger();
        } else {
            *bot = Bot{.offset = arguments.isEmpty() ? 0 : arguments.number() / 1000};
        }
        return Answer();
    });
    driver.beforeEachFrame([bot] {
        // The bot stays on from one run to the next and simply waits while no controller exists.
        if (*bot && GameController::instance) playAsBot(**bot, *GameController::instance);
    });
}
