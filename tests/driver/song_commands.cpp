#include "driver/commands.h"
#include "music/song_data.h"
#include "platform/file_dialog.h"

void addSongCommands(Driver& driver) {
    driver.addCommand("songs", [](Arguments&) {
        Answer songs = Answer::array();
        for (const SongRef& song : SongData::listSong()) {
            songs.push_back({{"id", song->id},
                             {"difficulty", song->difficulty},
                             {"lapLimit", song->lyricType},
                             {"revision", song->revision},
                             {"title", song->title}});
        }
        return Answer{{"songs", songs}};
    });

    // A dialog that no `pick` has prepared is cancelled.
    const auto next = std::make_shared<std::string>();
    FileDialog::setStandIn([next] { return FileDialog::Answer{std::exchange(*next, {})}; });
    driver.addCommand("pick", [next](Arguments& arguments) {
        *next = arguments.rest();
        return Answer();
    });
}
