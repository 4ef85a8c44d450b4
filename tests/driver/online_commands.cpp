// Signs in and changes the player's state without the screens that lead there.
#include <map>

#include "driver/commands.h"
#include "engine/io/web.h"
#include "music/song_helper.h"
#include "online/client/cloud_call.h"
#include "online/sign_in/login_helper.h"
#include "state/client_user.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/vip_helper.h"

namespace {

template <class Action>
Action choose(const std::map<std::string, Action>& actions, const std::string& name) {
    // Looked up with `find`, since `operator[]` does not work on a const map. A name that is not
    // there becomes a `CommandError` that repeats it.
    const auto found = actions.find(name);
    if (found == actions.end()) throw CommandError("no such thing: " + name);
    return found->second;
}

// change gems|keptGems|xp|boxes|planet|road|sticker NUMBER, change song ID, change record SONG MODE_NUMBER SCORE STARS
void change(Arguments& arguments) {
    const std::string what = arguments.word();
    // Handled before the table, because a song's ID is a word, while the functions in the table
    // take one number.
    if (what == "song") return SongHelper::setUnlocked(arguments.word());
    if (what == "record") {
        // The arguments are read in statements of their own, because C++ does not fix the order in
        // which the arguments of one call are evaluated. Only the last may be read inside the
        // call, when the others have already been taken.
        const std::string song = arguments.word();
        const auto mode = GameMode(int(arguments.number()));
        const int score = int(arguments.number());
        return GameProgress::setSongRecord(song, mode, score, int(arguments.number()));
    }
    const std::map<std::string, void (*)(int)> changes{
        {"gems", GemHelper::update},
        {"keptGems", GemHelper::updateToATTL},
        {"xp", LevelHelper::updateXp},
        {"boxes", MagicBoxHelper::updateToATTL},
        {"planet", PlanetHelper::setOwnedAndSetCurrent},
        {"road", RoadHelper::setOwnedAndSetCurrent},
        {"sticker", VIPHelper::setVipSticker},
    };
    // The function is chosen before the number is read, so an unknown name is reported as such
    // even when no number follows it.
    choose(changes, what)(int(arguments.number()));
}

}  // namespace

void addOnlineCommands(Driver& driver) {
    driver.addState([](Answer& state) {
        state["signedIn"] = ClientUser::main().isSignedIn();
        // An update that waits for its save to leave is under way too.
        state["requesting"] = web::isBusy() || cloud::sendingQueue().count() > 0;
    });
    // The answer says nothing of how the sign-in went. That shows in the state, where `requesting`
    // tells whether something is still under way and `signedIn` what came of it.
    driver.addCommand("signin", [](Arguments& arguments) {
        const std::map<std::string, void (*)()> routes{{"facebook", LoginHelper::loginFacebook},
                                                       {"google", LoginHelper::loginGoogle},
                                                       {"instagram", LoginHelper::LogginApple}};
        choose(routes, arguments.word())();
        return Answer{};
    });
    // Errors thrown by `change` pass through here, so the empty answer is given only when it
    // returned normally.
    driver.addCommand("change", [](Arguments& arguments) {
        change(arguments);
        return Answer{};
    });
}
