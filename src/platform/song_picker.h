// Lets the player choose music files, and keeps the list of those chosen across launches.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

// One chosen file at one difficulty.
struct PickedSong {
    int difficulty = 0;
    std::string id{};  // a plain file name, made from the file's content
    std::string title{};
    std::string artist{};
    std::string fAudio{};  // the file's path
    int levelToUnlock = 0;
    int unlockingType = 0;
    int revision = 1;
    int ssid = 0;
};

struct SongPickerCallback {
    enum class Refusal { NoDialog, NotAudio, TooShort };

    std::function<void(const std::string& id)> updateSongList;
    std::function<void(Refusal)> refuse;
};

class SongPicker {
public:
    SongPicker();  // reads the stored list

    int getSongListCount() const { return static_cast<int>(songs_.size()); }
    const PickedSong& getSong(int index) const { return songs_.at(index); }

    // Opens the file dialog and adds the chosen song, unless it is refused. Picking a song again notes its new place.
    static Routine pickSong(float shortestSeconds, SongPickerCallback callback);

    // On a phone the picker's plug-in also holds the support chat. Here it is the page at "support.chatUrl".
    static bool ChatSupport();

private:
    std::vector<PickedSong> songs_;
};
