#include "music/device_songs.h"

#include "core/screens.h"
#include "engine/io/log.h"
#include "engine/io/translation.h"
#include "music/music_playback.h"
#include "music/song_data_maker.h"
#include "platform/song_picker.h"
#include "platform/toast.h"

namespace {

using Refusal = SongPickerCallback::Refusal;

void listPickedSong(const std::string& id) {
    Log::debug("Path ");
    SongData::buildListSong();
    Screens::get().reloadSongList();
    // Its row may be out of sight, below the songs that are always open.
    const SongRef song = SongData::find(SongData::idOf(id, SongDifficulty::Easy));
    if (song) toast::show(tr("msg_song_added", {{"SONG", song->title}}));
}

void explain(Refusal refusal) {
    const char* key = refusal == Refusal::NoDialog   ? "msg_no_file_dialog"
                      : refusal == Refusal::TooShort ? "msg_song_too_short"
                                                     : "msg_song_file_unreadable";
    Screens::get().showDialogOneButton("", tr(key), tr("ok"));
}

}  // namespace

void pickDeviceSong() {
    static RoutineHandle picking;
    if (picking.isRunning()) return;
    Log::debug("Song Path ");
    // On the player, because the dialog may stay open across a change of scene.
    picking = MusicPlayback::instance().startRoutine(
        SongPicker::pickSong(SongDataMaker::SHORTEST_SONG, {.updateSongList = listPickedSong, .refuse = explain}));
}
