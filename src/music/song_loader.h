// Makes one song at a time current: its beats here, its audio in the music player. Fetches what is missing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/screens.h"
#include "engine/scene/component.h"
#include "music/beat_file.h"
#include "music/song_data.h"

class AudioClip;

class SongLoader : public Component {
public:
    static SongLoader& instance();  // made on first use; outlives every scene

    // Calls back once beats and audio are ready: at once for the current song, else in a later frame, so capture a
    // Ref. Only the newest request is answered, and a failed or cancelled one never is: the loader tells the player.
    // A silent load hides the download popup.
    void loadSong(SongRef song, std::function<void()> callback, bool isSilent = false);
    void onCancelDownload();

    // The song last asked for; empty after a failure or a cancel.
    const SongRef& songData() const { return songData_; }
    bool isLoading() const { return load_.has_value(); }

    // The beats of the song that was last loaded whole.
    const std::vector<int>& notes() const { return beats_.events; }  // onsets in samples
    int noteCount() const { return static_cast<int>(notes().size()); }
    int sampleRate() const { return beats_.sampleRate; }
    float sampleToSecond(int sample) const { return static_cast<float>(sample) / static_cast<float>(sampleRate()); }

    // Makes a beat file's text the current beats; false, with nothing changed, when it can't be read.
    bool loadTrackData(std::string_view text);

    // The beats for a hop run, which keeps them to itself. Nothing for a song of fewer than two onsets.
    std::optional<HopBeats> addNecessaryNotes() const { return extendForHop(beats_); }

private:
    struct Load {
        std::function<void()> loadedCallback;
        std::unique_ptr<DownloadProgress> popupDSP = std::make_unique<DownloadProgress>();  // a blank until one opens
        double startTime = 0;                                                               // of the popup
        bool isFetching = false;         // from the file store or the device
        bool completeFileTrack = false;  // the current revision is on the disk
        bool completeFileAudio = false;
        std::shared_ptr<AudioClip> clip;  // decoded on its way in

        bool hasBothFiles() const { return completeFileTrack && completeFileAudio; }
    };

    // From the file store.
    void openPopup(bool shown);
    void downloadMissingFiles();
    void downloadTrackData(const std::string& url, std::function<void(float)> onProgress);
    void downloadAudioFile(const std::string& url, std::function<void(float)> onProgress);
    void onDownloadTrackDataComplete(bool succeeded);
    void onDownloadAudioComplete(std::shared_ptr<AudioClip> clip);
    void checkAllFileCompleted();

    // From the device.
    Routine DownloadLocalAudioFile();
    void OnDownloadLocalAudioComplete(std::shared_ptr<AudioClip> clip);

    void loadStoredFiles();
    void complete(std::string_view trackData);
    void onDownloadFailed();
    Load endLoad();

    SongRef songData_;
    KelvorSong beats_;
    std::optional<Load> load_;
};
