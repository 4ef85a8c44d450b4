// The music floor inside a test: a file store on loopback, and screens that note what they are asked.
#pragma once

#include <deque>
#include <set>

#include "core/screens.h"
#include "engine/io/files.h"
#include "music/music_playback.h"
#include "music/song_loader.h"
#include "platform/config.h"
#include "support/click_track.h"
#include "support/http_peer.h"
#include "support/stage.h"

// Notes popups, dialogs and list reloads so that a test can check them afterwards. Dialogs still
// go on to the base class, which supplies the listener to return.
class NotingScreens : public Screens {
public:
    // What a progress popup was last told. It outlives the handle given to the loader, so a test
    // can read it after the popup has closed.
    struct Popup {
        bool isOpen = true;
        bool isShown = true;
        float progress = 0;
        std::function<void()> onCancel;
    };

    DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) override {
        dialogs.push_back(content);
        return Screens::showDialogOneButton(title, content, button);
    }

    std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text&,
                                                                    std::function<void()> onCancel) override {
        popups.emplace_back().onCancel = std::move(onCancel);
        return std::make_unique<Handle>(popups.back());
    }

    void reloadSongList() override { ++reloads; }

    std::vector<std::string> dialogs;  // as text keys: no language is loaded
    // A deque, because each Handle keeps a reference to its Popup, and emplace_back on a deque
    // leaves references to existing elements valid. A vector could move them.
    std::deque<Popup> popups;
    int reloads = 0;

private:
    struct Handle : DownloadProgress {
        explicit Handle(Popup& target) : popup(target) {}
        void setProgress(float fraction) override { popup.progress = fraction; }
        void setShown(bool shown) override { popup.isShown = shown; }
        void close() override { popup.isOpen = false; }
        void destroy() override { popup.isOpen = false; }
        Popup& popup;
    };
};

class MusicStage : public Stage {
public:
    // The members are constructed before this body runs, so the screens and the store can be used
    // here although they are declared further down.
    MusicStage() {
        Screens::bind(screens);
        config::set("fileStore.url", store.url("/"));
        config::set("network.connected", true);
    }

    // A song of the file store.
    SongRef offer(const std::string& name, const ClickTrack& track, int revision = 0) {
        // Offering a name again serves the new track under the old paths. Whether the loader
        // notices depends on its cache and on the revision.
        store.serve("/" + name + ".mp3", {track.mp3()});
        store.serve("/" + name + ".bytes", {track.beatFile()});
        return SongData::cloudSongToLocalSong({.sId = name, .fAudio = name, .revision = revision});
    }

    // Runs the load to its end, and tells whether it called back.
    bool load(const SongRef& song) {
        // The counter is shared with the callback, so a callback that comes after a timeout still
        // has something valid to count in. Success needs exactly one call, and a load that fails
        // makes none.
        const auto calls = std::make_shared<int>(0);
        loader.loadSong(song, [calls] { ++*calls; });
        return runUntil([&] { return !loader.isLoading(); }, 60) && *calls == 1;
    }

    std::set<std::string> cachedFiles() const {
        std::set<std::string> names;
        for (const char* folder : {"Musics", "TrackData"}) {
            std::error_code absent;
            // A folder that doesn't exist yet sets the error code and gives an end iterator, so it
            // counts as empty instead of throwing.
            for (const auto& file : std::filesystem::directory_iterator(data / folder, absent)) {
                names.insert(file.path().filename());
            }
        }
        return names;
    }

    NotingScreens screens;
    HttpPeer store;
    SongLoader& loader = SongLoader::instance();
    MusicPlayback& player = MusicPlayback::instance();
};
