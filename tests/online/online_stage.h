// A device with its player loaded, and a note of what it would have put on the screen.
#pragma once

#include "core/events.h"
#include "core/screens.h"
#include "engine/io/web.h"
#include "music/song_data.h"
#include "online/backend_player_sync.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "support/http_peer.h"
#include "support/stage.h"

// Keeps the content of each dialog but not its title or button texts, and lets a test press the
// buttons through the listener kept here.
struct RecordedScreens : Screens {
    DialogActionListener& showDialogOneButton(const Text&, const Text& content, const Text&) override {
        dialogs.push_back(content);
        // Hands out the member itself, cleared of the last dialog's actions. The caller fills it
        // in after this returns, and the test then finds the actions in it.
        return dialog = {};
    }
    DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button,
                                              const Text&) override {
        return showDialogOneButton(title, content, button);
    }
    void showIndicator(const Text&) override { busy = true; }
    void hideIndicator() override { busy = false; }

    std::vector<Text> dialogs;
    DialogActionListener dialog;
    bool busy = false;
};

template <class Event>
struct Heard : EventListener<Event> {
    Heard() { EventManager::AddListener<Event>(*this); }
    void OnEvent(Event event) override { events.push_back(event); }

    std::vector<Event> events;
};

/// Loads the player's state from the preferences, as a start does, with the backend client to tell of its changes.
inline void loadPlayer(BackendPlayerSync& sync) {
    PlanetHelper::initPlanetId();
    RoadHelper::initRoadId();
    LevelHelper::initLevel();
    GemHelper::initGems();
    ThemeHelper::initThemeId();
    MagicBoxHelper::initMagicBoxes();
    SongData::buildListSong();
    // Bound last, so that the loading above is over before this sync can be told of changes.
    PlayerSync::bind(sync);
}

class OnlineStage : public Stage {
public:
    OnlineStage() {
        loadPlayer(sync_);
        Screens::bind(screens);
    }

    // A timeout fails the test, but the assertion leaves only this function, so the caller's next
    // lines still run.
    static void settle() {
        ASSERT_TRUE(runUntil([] { return !web::isBusy(); }, 120));
    }

    RecordedScreens screens;

private:
    BackendPlayerSync sync_;
};

// Its backend answers as the test tells it to.
class ScriptedStage : public OnlineStage {
public:
    // The peer is a member and thus already built here, so its address is known. The base has
    // loaded the player by then.
    ScriptedStage() { config::set("backend.url", peer.url()); }

    // Assigns the fields directly, without a sign-up call.
    static void signIn() {
        ClientUser::main().id = "me";
        ClientUser::main().providerUid = "1";
    }

    // Takes JSON text, not a plain string: "2" is served as {"result":2}.
    void answer(const std::string& function, const std::string& result) {
        peer.serve("/functions/" + function, {R"({"result":)" + result + "}"});
    }

    // In the order the peer lists its requests, and empty when the function was not called, which
    // tests use to show that nothing was sent.
    std::vector<std::string> bodiesSentTo(const std::string& function) const {
        std::vector<std::string> bodies;
        for (const HttpPeer::Request& request : peer.requests()) {
            if (request.path == "/functions/" + function) bodies.push_back(request.body);
        }
        return bodies;
    }

    HttpPeer peer;
};
