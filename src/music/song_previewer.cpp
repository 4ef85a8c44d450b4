/*
 * Runs a song's preview in a loop: one routine moves the clock in PreviewData frame by frame,
 * compares it with the loaded song's onsets and notifies the followers, while MusicPlayback sounds
 * alongside. Time and next note live in the shared data, so stopping the routine is a pause and
 * starting another resumes from there. play, unpause and a seek all go through restart, which
 * keeps it to one routine.
 */
#include "music/song_previewer.h"

#include <algorithm>

#include "engine/scene/frame.h"
#include "music/music_playback.h"
#include "music/song_loader.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float SECONDS_BETWEEN_LOOPS = 3;

Ref<SongPreviewer> newest;

}  // namespace

void PreviewData::addCallbacks(Component& owner, PreviewCallbacks callbacks) {
    removeCallbacks(owner);
    followers_.push_back(std::make_shared<Follower>(owner, std::move(callbacks)));
}

void PreviewData::removeCallbacks(const Component& owner) {
    // Followers whose owner is gone are swept out on the same pass.
    std::erase_if(followers_,
                  [&](const auto& follower) { return !follower->owner || follower->owner.get() == &owner; });
}

template <class Callback, class... Arguments>
void PreviewData::notify(Callback PreviewCallbacks::*callback, Arguments... arguments) {
    // Callbacks may add or remove followers, so the list is walked by index and the index moves on
    // only if this follower is still in its place. With A, B and C, if A leaves during its call, B
    // slides to index 0 and is called next. The local pointer keeps A's callbacks alive until its
    // call returns.
    for (std::size_t i = 0; i < followers_.size();) {
        const auto follower = followers_[i];  // it may leave from inside its own callback
        if (follower->owner && follower->callbacks.*callback) (follower->callbacks.*callback)(arguments...);
        if (i < followers_.size() && followers_[i] == follower) ++i;
    }
}

SongPreviewer::SongPreviewer() {
    newest = this;
}

SongPreviewer* SongPreviewer::instance() {
    return newest.get();
}

std::shared_ptr<PreviewData> SongPreviewer::createPreviewData(std::string songId, Component& owner,
                                                              PreviewCallbacks callbacks) {
    const SongLoader& loader = SongLoader::instance();
    auto data = std::make_shared<PreviewData>();
    data->songId = std::move(songId);
    // A song without onsets gets 0, and preview then skips its inner loop and the division by the
    // duration.
    data->duration = loader.notes().empty() ? 0 : loader.sampleToSecond(loader.notes().back());
    data->addCallbacks(owner, std::move(callbacks));
    return data;
}

void SongPreviewer::play(std::shared_ptr<PreviewData> previewData) {
    if (previewData != previewData_) {
        routine_.stop();
        MusicPlayback::instance().stop();
        // New data for the same song, such as a rebuilt row's, takes over without a pause being
        // reported to the old followers.
        if (previewData_ && previewData_->songId != previewData->songId)
            previewData_->notify(&PreviewCallbacks::onPause);
        previewData_ = std::move(previewData);
    }
    previewData_->notify(&PreviewCallbacks::onResume);
    restart();
}

void SongPreviewer::pause() {
    if (!previewData_) return;
    routine_.stop();
    // A second fade would start again from full volume.
    if (std::exchange(isPreviewing_, false)) MusicPlayback::instance().smoothPause(FADE_SECONDS);
    previewData_->notify(&PreviewCallbacks::onPause);
}

void SongPreviewer::unpause() {
    if (!previewData_) return;
    play(previewData_);
    MusicPlayback::instance().smoothUnpause(FADE_SECONDS);
}

bool SongPreviewer::checkSongPreviewing(const std::string& songId) const {
    return isPreviewing_ && previewData_->songId == songId;
}

void SongPreviewer::OnEvent(SeekMusicEvent event) {
    if (!previewData_) return;
    const SongLoader& loader = SongLoader::instance();
    PreviewData& data = *previewData_;
    // Despite its name, percent is a fraction: 0.25 of a 40 second preview is 10 seconds.
    data.time = event.percent * data.duration;
    const auto isPast = [&](int onset) { return loader.sampleToSecond(onset) <= data.time; };
    // The number of past onsets is the index of the next one: with onsets at 1, 2 and 3 seconds
    // and a seek to 2, it is 2, the third. This needs the onsets in ascending order.
    data.commingNoteIndex = static_cast<int>(std::ranges::count_if(loader.notes(), isPast));
    if (!isPreviewing_) data.notify(&PreviewCallbacks::onResume);
    restart();
}

void SongPreviewer::restart() {
    routine_.stop();
    isPreviewing_ = true;
    routine_ = startRoutine(preview(previewData_));
}

Routine SongPreviewer::preview(std::shared_ptr<PreviewData> data) {
    MusicPlayback& player = MusicPlayback::instance();
    while (true) {
        player.pause();  // ends a fade that would silence this preview
        player.seekTo(data->time);
        player.play();
        // A copy, because the loader may make another song current while this routine waits for a
        // frame.
        const std::vector<int> onsets = SongLoader::instance().notes();
        const auto sampleRate = static_cast<float>(SongLoader::instance().sampleRate());

        while (data->time < data->duration) {
            data->time += frame::STEP;
            const int next = data->commingNoteIndex;
            // At 44100 samples a second, onset 22050 is due at 0.5 seconds. At most one beat is
            // reported a frame; a second one that is due waits for the next.
            if (next < std::ssize(onsets) && data->time * sampleRate >= static_cast<float>(onsets[next])) {
                // Called before the index moves, so a follower reads the index of the beat that
                // sounds now.
                data->notify(&PreviewCallbacks::onBeat);
                ++data->commingNoteIndex;
                PreviewBeatEvent::Trigger();
            }
            data->notify(&PreviewCallbacks::onProgress, data->time / data->duration);
            co_await nextFrame();
        }

        data->notify(&PreviewCallbacks::onProgress, 1.0f);
        // The fade of 0.5 seconds fits into the wait of 3 below, so it is over before the next
        // round.
        player.smoothStop(FADE_SECONDS);
        data->time = 0;
        data->commingNoteIndex = 0;
        co_await seconds(SECONDS_BETWEEN_LOOPS);
    }
}
