#include "music/song_loader.h"

#include <stdexcept>
#include <utility>

#include "core/download_helper.h"
#include "engine/audio/audio_clip.h"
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

// So that the next try fetches it again.
void dropCachedCopy(const SongData& song, const std::filesystem::path& file) {
    if (!song.isBuildinSong()) files::remove(file);
}

}  // namespace

SongLoader& SongLoader::instance() {
    static Ref<SongLoader> loader;
    if (!loader) loader = scenes::persistent().addChild("SongLoader").add<SongLoader>();
    return *loader;
}

void SongLoader::loadSong(SongRef song, std::function<void()> callback, bool isSilent) {
    if (songData_ && songData_->id == song->id) {
        if (load_) {
            load_->loadedCallback = std::move(callback);
            load_->popupDSP->setShown(!isSilent);
        } else if (callback) {
            callback();
        }
        return;
    }

    if (load_) endLoad().popupDSP->destroy();
    songData_ = std::move(song);
    load_ = Load();
    load_->loadedCallback = std::move(callback);

    const bool isLatest = SongHelper::isLatestRevision(*songData_);
    const bool hasTrackData = files::exists(songData_->trackDataFile());
    const bool hasAudio = files::exists(songData_->audioFile());
    if (songData_->isBuildinSong() || (isLatest && hasTrackData && hasAudio)) {
        loadStoredFiles();
    } else if (songData_->isDeviceSong) {
        startRoutine(importDeviceSong());
    } else {
        // The first download of a revised song goes unannounced.
        openPopup(!isSilent && (isLatest || hasTrackData));
        download(!isLatest || !hasTrackData, !isLatest || !hasAudio);
    }
}

bool SongLoader::loadTrackData(std::string_view text) {
    auto beats = readBeatFile(text);
    if (beats) beats_ = std::move(*beats);
    return beats.has_value();
}

void SongLoader::openPopup(bool shown) {
    load_->popupOpenedAt = frame::time();
    load_->popupDSP = Screens::get().showPopupDownloadSongProgress(songData_->title, [loader = Ref(*this)] {
        if (loader) loader->onCancelDownload();
    });
    load_->popupDSP->setShown(shown);
}

void SongLoader::download(bool trackData, bool audio) {
    const auto trackDataUrl = fileStore::downloadUrl(songData_->urlTrackData);
    const auto audioUrl = fileStore::downloadUrl(songData_->urlAudio);
    if (!trackDataUrl || !audioUrl) return onDownloadFailed();

    load_->isFetching = true;
    load_->openDownloads = trackData + audio;
    const DownloadHelper::OnProgress showProgress = [this](float fraction) { load_->popupDSP->setProgress(fraction); };
    if (trackData) {
        const auto onComplete = [this](const auto& text) { onDownloadComplete(text.has_value()); };
        startRoutine(DownloadHelper::downloadTextFile(*trackDataUrl, songData_->trackDataFile(), isBeatFile, onComplete,
                                                      audio ? nullptr : showProgress));
    }
    if (audio) {
        const auto onComplete = [this](std::shared_ptr<AudioClip> clip) {
            load_->clip = std::move(clip);
            onDownloadComplete(load_->clip != nullptr);
        };
        startRoutine(DownloadHelper::downloadAudio(*audioUrl, songData_->audioFile(), onComplete, showProgress));
    }
}

void SongLoader::onDownloadComplete(bool succeeded) {
    if (!succeeded) return onDownloadFailed();
    if (--load_->openDownloads == 0) loadStoredFiles();
}

// The difficulties of a song share one copy of its audio, so the device's own file is needed only once.
Routine SongLoader::importDeviceSong() {
    const SongRef song = songData_;
    const auto copy = song->audioFile();
    const bool isCopied = files::exists(copy);
    const auto keep = [copy, isCopied](std::string_view mp3, float length) {
        if (length < SongDataMaker::shortestSong) throw std::runtime_error("it is too short");
        if (!isCopied && !files::write(copy, mp3)) throw std::runtime_error("it can't be stored");
    };
    const auto clip = AudioClip::decodeFile(isCopied ? copy : std::filesystem::path(song->fileAudio), keep);
    co_await clip->untilDecoded();

    if (!clip->isReady()) {
        Log::error("{} can't be imported: {}", song->fileAudio, clip->error());
        dropCachedCopy(*song, copy);
        onDownloadFailed();
    } else if (files::exists(song->trackDataFile()) ||
               SongDataMaker::MakeSongData(song->difficulty, clip->length(), song->trackDataFile())) {
        load_->isFetching = true;
        load_->clip = clip;
        loadStoredFiles();
    } else {
        onDownloadFailed();
    }
}

void SongLoader::loadStoredFiles() {
    const auto beats = readBeatFile(files::read(songData_->trackDataFile()).value_or(""));
    if (!beats) {
        Log::error("The beat file {} can't be read", songData_->pathTrackData);
        dropCachedCopy(*songData_, songData_->trackDataFile());
        return onDownloadFailed();
    }
    if (load_->clip) {
        MusicPlayback::instance().setClip(load_->clip);
        return complete(*beats);
    }
    MusicPlayback::instance().loadSong(*songData_, false, 0, [this, beats](bool loaded) {
        if (loaded) return complete(*beats);
        dropCachedCopy(*songData_, songData_->audioFile());
        onDownloadFailed();
    });
}

// The beats change in the same frame as the player's audio, so the two always belong together.
void SongLoader::complete(KelvorSong beats) {
    beats_ = std::move(beats);
    const Load load = endLoad();
    if (load.isFetching) {
        SongHelper::storeRevision(*songData_);
        AnalyticHelper::logEventDownloadSongSuccess(songData_->id);
    }
    load.popupDSP->setProgress(1);
    load.popupDSP->close();
    if (load.loadedCallback) load.loadedCallback();
}

void SongLoader::onDownloadFailed() {
    endLoad().popupDSP->close();
    const SongRef song = std::exchange(songData_, nullptr);
    const bool neededNetwork = !song->isDeviceSong && !song->isBuildinSong();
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
    AnalyticHelper::logEventCancelDownloadSong(static_cast<int>(frame::time() - endLoad().popupOpenedAt));
}

SongLoader::Load SongLoader::endLoad() {
    stopRoutines();
    MusicPlayback::instance().cancelLoad();
    return *std::exchange(load_, std::nullopt);
}
