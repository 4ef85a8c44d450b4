/*
 * Brings one song's beats and audio together, from the disk, the file store or the device.
 * loadSong takes the request, routines fetch what is missing, and all ways meet in
 * loadStoredFiles, which checks the beats, sees to the audio and goes on to complete. A failure
 * along the way goes to onDownloadFailed. load_ is set while a load is underway and songData_
 * names its song, so a song without a load is a loaded one. Every load ends through endLoad, which
 * stops the routines before it empties load_.
 */
#include "music/song_loader.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "core/download_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/translation.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "music/music_playback.h"
#include "music/song_data_maker.h"
#include "music/song_helper.h"
#include "platform/file_store.h"
#include "platform/network.h"
#include "services/analytic_helper.h"

namespace {

bool isBeatFile(std::string_view text) {
    return readBeatFile(text).has_value();
}

// A device song gets its beats once, and keeps them. False when they can't be stored.
bool MakeTrakeDataFile(const SongData& song, float musicLength) {
    const auto file = song.trackDataFile();
    return files::exists(file) || SongDataMaker::MakeSongData(song.difficulty, musicLength, file);
}

// So that the next try fetches it again.
void dropCachedCopy(const SongData& song, const std::filesystem::path& file) {
    // A built-in song's files can't be fetched again, so they stay.
    if (!song.isBuildinSong()) files::remove(file);
}

}  // namespace

SongLoader& SongLoader::instance() {
    static Ref<SongLoader> loader;
    if (!loader) loader = scenes::persistent().addChild("SongLoader").add<SongLoader>();
    return *loader;
}

void SongLoader::loadSong(SongRef song, std::function<void()> callback, bool isSilent) {
    // A failure or a cancel clears songData_, so a matching id means the song is either still
    // loading or ready.
    if (songData_ && songData_->id == song->id) {
        Log::debug("Testing 1");
        if (load_) {
            // The load goes on as it is; the newer request takes over its callback and decides
            // whether the popup shows.
            load_->loadedCallback = std::move(callback);
            load_->popupDSP->setShown(!isSilent);
        } else if (callback) {
            callback();
        }
        return;
    }

    // The old load has to end before songData_ changes: its routines and callbacks read songData_
    // and would otherwise report their files for the new song.
    if (load_) {
        Log::debug("Testing 2");
        endLoad().popupDSP->destroy();
    }
    songData_ = std::move(song);
    load_ = Load();
    load_->loadedCallback = std::move(callback);

    if (songData_->isBuildinSong()) return loadStoredFiles();

    Log::debug("Testing 4");
    const bool isLatest = SongHelper::isLatestRevision(*songData_);
    const bool hasTrackData = files::exists(songData_->trackDataFile());
    // Files of another revision count as missing even when they exist: with revision 4 stored and
    // 5 in the catalogue, both are fetched again.
    load_->completeFileTrack = isLatest && hasTrackData;
    load_->completeFileAudio = isLatest && files::exists(songData_->audioFile());
    if (load_->hasBothFiles()) {
        Log::debug("Testing 5");
        return loadStoredFiles();
    }

    Log::debug("{}", isLatest ? "Testing 6" : "Testing 7");
    // Tells complete that there is a new revision to store. A load from the disk leaves it false.
    load_->isFetching = true;
    // A fetched song decodes too, so the last song's audio goes now, as it does for a stored one.
    MusicPlayback::instance().unload();
    if (songData_->isDeviceSong) {
        startRoutine(DownloadLocalAudioFile());
        return;
    }
    // With revision 3 stored and 4 wanted, the popup shows if the old beat file is still there and
    // stays hidden if it is not.
    openPopup(!isSilent && (isLatest || hasTrackData));  // the first download of a revised song goes unannounced
    downloadMissingFiles();
}

bool SongLoader::loadTrackData(std::string_view text) {
    auto beats = readBeatFile(text);
    if (beats) beats_ = std::move(*beats);
    return beats.has_value();
}

void SongLoader::openPopup(bool shown) {
    load_->startTime = frame::time();
    // The popup holds a Ref, not a bare pointer, and asks it before each call.
    load_->popupDSP = Screens::get().showPopupDownloadSongProgress(songData_->title, [loader = Ref(*this)] {
        if (loader) loader->onCancelDownload();
    });
    load_->popupDSP->setShown(shown);
}

void SongLoader::downloadMissingFiles() {
    const auto trackDataUrl = fileStore::downloadUrl(songData_->urlTrackData);
    const auto audioUrl = fileStore::downloadUrl(songData_->urlAudio);
    // Both addresses are needed even when one file is here already, and nothing has started yet
    // when either is lacking.
    if (!trackDataUrl || !audioUrl) return onDownloadFailed();

    // The bar follows the audio, by far the larger file, unless that is here already.
    const DownloadHelper::OnProgress onProgressBar = [this](float fraction) { load_->popupDSP->setProgress(fraction); };
    // Just one download may drive the bar, or it would jump between two fractions. The beats get
    // it when they are fetched alone.
    if (!load_->completeFileTrack) downloadTrackData(*trackDataUrl, load_->completeFileAudio ? onProgressBar : nullptr);
    if (!load_->completeFileAudio) downloadAudioFile(*audioUrl, onProgressBar);
}

void SongLoader::downloadTrackData(const std::string& url, std::function<void(float)> onProgress) {
    // Only the success is passed on; loadStoredFiles reads the beats from the disk again.
    const auto onComplete = [this](const auto& text) { onDownloadTrackDataComplete(text.has_value()); };
    startRoutine(DownloadHelper::downloadTextFile(url, songData_->trackDataFile(), isBeatFile, onComplete, onProgress));
}

void SongLoader::downloadAudioFile(const std::string& url, std::function<void(float)> onProgress) {
    const auto onComplete = [this](std::shared_ptr<AudioClip> clip) { onDownloadAudioComplete(std::move(clip)); };
    startRoutine(DownloadHelper::downloadAudio(url, songData_->audioFile(), onComplete, onProgress));
}

void SongLoader::onDownloadTrackDataComplete(bool succeeded) {
    if (!succeeded) return onDownloadFailed();
    load_->completeFileTrack = true;
    checkAllFileCompleted();
}

void SongLoader::onDownloadAudioComplete(std::shared_ptr<AudioClip> clip) {
    if (!clip) return onDownloadFailed();
    // Kept so that loadStoredFiles can hand it to the player without decoding the file a second
    // time.
    load_->clip = std::move(clip);
    load_->completeFileAudio = true;
    checkAllFileCompleted();
}

void SongLoader::checkAllFileCompleted() {
    // The downloads may finish in either order; the later one finds both flags set and carries on.
    if (load_->hasBothFiles()) loadStoredFiles();
}

// The difficulties of a song share one copy of its audio, so the device's own file is needed only once.
Routine SongLoader::DownloadLocalAudioFile() {
    // The routine keeps its own reference, so the song's record lives across the wait.
    const SongRef song = songData_;
    const auto copy = song->audioFile();
    const bool isCopied = files::exists(copy);
    // Captures by value, because it runs on another thread and must not depend on this routine's
    // locals. The length is checked before anything is written, so a song that is too short leaves
    // no copy behind.
    const auto keep = [copy, isCopied](std::string_view mp3, float length) {
        if (length < SongDataMaker::SHORTEST_SONG) throw std::runtime_error("it is too short");
        if (isCopied) return;
        // Runs on a decoder's thread, and two difficulties may be imported at once: one of them writes the copy.
        static std::mutex copying;
        const std::lock_guard lock(copying);
        // Asked again under the lock: isCopied was read before decoding began, and another import
        // may have written the copy since.
        if (!files::exists(copy) && !files::write(copy, mp3)) throw std::runtime_error("it can't be stored");
    };
    const auto clip = AudioClip::decodeFile(isCopied ? copy : std::filesystem::path(song->fileAudio), keep);
    co_await clip->untilDecoded();

    if (clip->isReady()) co_return OnDownloadLocalAudioComplete(clip);

    Log::error("{} can't be imported: {}", encoding::escapeControls(song->fileAudio),
               encoding::escapeControls(clip->error()));
    // Without the copy, the next try reads the device's own file again.
    dropCachedCopy(*song, copy);
    onDownloadFailed();
}

void SongLoader::OnDownloadLocalAudioComplete(std::shared_ptr<AudioClip> clip) {
    // The beats can be made only now, as they need the length of the decoded audio.
    if (!MakeTrakeDataFile(*songData_, clip->length())) return onDownloadFailed();
    load_->clip = std::move(clip);
    loadStoredFiles();
}

void SongLoader::loadStoredFiles() {
    // A file that can't be read becomes empty text and goes through the same check as a damaged
    // one.
    const std::string trackData = files::read(songData_->trackDataFile()).value_or("");
    if (!isBeatFile(trackData)) {
        Log::error("The beat file {} can't be read", songData_->pathTrackData);
        dropCachedCopy(*songData_, songData_->trackDataFile());
        return onDownloadFailed();
    }
    if (load_->clip) {
        MusicPlayback::instance().setClip(load_->clip);
        return complete(trackData);
    }
    // The answer comes after this method has returned, so the text is captured by value. The
    // current beats stay untouched until the audio has loaded.
    MusicPlayback::instance().loadSong(*songData_, false, 0, [this, trackData](bool loaded) {
        if (loaded) return complete(trackData);
        // The beat file has passed its check and stays; only the audio has to be fetched again.
        dropCachedCopy(*songData_, songData_->audioFile());
        onDownloadFailed();
    });
}

// The beats change in the same frame as the player's audio, so the two always belong together.
void SongLoader::complete(std::string_view trackData) {
    loadTrackData(trackData);
    // The load is taken out first, so loadedCallback finds isLoading false and may ask for another
    // song at once.
    const Load load = endLoad();
    if (load.isFetching) {
        // Stored only now that the beats were read and the audio was decoded. Stored any earlier,
        // a damaged download would count as the latest revision.
        SongHelper::storeRevision(*songData_);
        AnalyticHelper::logEventDownloadSongSuccess(songData_->id);
    }
    load.popupDSP->setProgress(1);
    load.popupDSP->close();
    if (load.loadedCallback) load.loadedCallback();
}

void SongLoader::onDownloadFailed() {
    endLoad().popupDSP->close();
    // Cleared so that asking for the same song again starts a new load instead of being answered
    // as if it were ready.
    const SongRef song = std::exchange(songData_, nullptr);
    const bool neededNetwork = !song->isDeviceSong && !song->isBuildinSong();
    // A lost connection gets its own message and is not logged as a failed download. Built-in and
    // device songs need no network, so they skip this.
    if (neededNetwork && !network::isConnected()) {
        Screens::get().showDialogOneButton("", tr("msg_connection_fail"), tr("ok"));
        return;
    }
    if (song->isDeviceSong) {
        Screens::get().showDialogOneButton("", tr("msg_song_file_unreadable"), tr("ok"));
    } else {
        Screens::get().showDialogUnknownError();
    }
    AnalyticHelper::logEventDownloadSongFailed(song->id);
}

void SongLoader::onCancelDownload() {
    if (!load_) return;
    songData_.reset();
    // Whole seconds since the popup opened, rounded down: 7.9 is logged as 7.
    AnalyticHelper::logEventCancelDownloadSong(static_cast<int>(frame::time() - endLoad().startTime));
}

// Needs a load underway, since it dereferences load_. The caller gets the load and still has its
// popup and callback to deal with.
SongLoader::Load SongLoader::endLoad() {
    stopRoutines();
    MusicPlayback::instance().cancelLoad();
    return *std::exchange(load_, std::nullopt);
}
