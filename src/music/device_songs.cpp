#include "music/device_songs.h"

#include "core/screens.h"
#include "engine/io/translation.h"
#include "music/music_playback.h"
#include "music/song_data_maker.h"
#include "platform/song_picker.h"
#include "platform/toast.h"

namespace {

using Refusal = SongPickerCallback::Refusal;

void listPickedSong(const std::string& id) {
    SongData::buildListSong();
    Screens::get().reloadSongList();
    // Its row may be out of sight, below the songs that are always open.
    toast::show(tr("msg_song_added", {{"SONG", SongData::find(SongData::idOf(id, SongDifficulty::Easy))->title}}));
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
    // On the player, because the dialog may stay open across a change of scene.
    picking = MusicPlayback::instance().startRoutine(
        SongPicker::pickSong(SongDataMaker::shortestSong, {.updateSongList = listPickedSong, .refuse = explain}));
}
