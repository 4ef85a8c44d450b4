/*
 * Fetches song texts, audio and pictures as routines that check for the result once a frame. Each
 * sends a request, waits for it, checks or decodes the body, stores it, and reports through
 * onComplete. A failed download or an unusable body is never written, so it can't replace a file
 * already at the path.
 */
#include "core/download_helper.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/web.h"
#include "platform/file_store.h"

namespace {

web::Call requestSongFile(const std::string& url, std::size_t maxBytes) {
    Log::debug("download start:{}", web::loggable(url));
    // A local file is allowed only if the file store recognises the URL as its own.
    return web::send({.url = url, .maxBytes = maxBytes, .allowFile = fileStore::isLocalObject(url)});
}

// Takes the call by value, so the routine holds its own copy across frames. A call that is already
// done reports no progress.
Routine untilDone(web::Call call, DownloadHelper::OnProgress onProgress = {}) {
    while (!call.isDone()) {
        co_await nextFrame();
        if (onProgress) onProgress(call.progress());
    }
}

void logError(const std::string& url, std::string_view cause) {
    Log::error("Download error: {} ({})", cause, web::loggable(url));
}

}  // namespace

Routine DownloadHelper::downloadTextFile(std::string url, Path filePath, std::function<bool(std::string_view)> isGood,
                                         std::function<void(std::optional<std::string>)> onComplete,
                                         OnProgress onProgress) {
    const web::Call call = requestSongFile(url, web::Request().maxBytes);
    co_await untilDone(call, onProgress);

    const web::Response& response = call.response();
    // isGood sees the body only if the response succeeded.
    const bool isUsable = response.ok() && isGood(response.body);
    if (!isUsable) logError(url, response.ok() ? "the file can't be read" : response.error);
    // The text is handed over only once it is stored; a failed write gives nothing, like a failed
    // download.
    onComplete(isUsable && files::write(filePath, response.body) ? std::optional(response.body) : std::nullopt);
}

Routine DownloadHelper::downloadAudio(std::string url, Path filePath,
                                      std::function<void(std::shared_ptr<AudioClip>)> onComplete,
                                      OnProgress onProgress) {
    web::Call call = requestSongFile(url, AudioClip::LARGEST_FILE);
    co_await untilDone(call, onProgress);
    if (!call.response().ok()) {
        logError(url, call.response().error);
        onComplete(nullptr);
        co_return;
    }

    // The path is captured by value, so the callback doesn't depend on this routine's copy. A
    // failed write leaves it as an exception.
    const auto clip = AudioClip::decodeBytes(call.takeBody(), [filePath](std::string_view mp3, float) {
        if (!files::write(filePath, mp3)) throw std::runtime_error("it can't be stored");
    });
    co_await clip->untilDecoded();
    if (!clip->isReady()) logError(url, clip->error());
    onComplete(clip->isReady() ? clip : nullptr);
}

Routine DownloadHelper::downloadTexture(std::string url, Path filePath, std::function<void(Picture)> onComplete) {
    const web::Call call = web::send({.url = url});
    co_await untilDone(call);

    // Decoding and encoding each take most of a frame, so both happen elsewhere; what is PNG already is stored as it
    // came. The file is written here, one download after another.
    const auto png = std::make_shared<std::string>();
    // Works on its own copy of the body, away from this routine's data. A failed response becomes
    // an empty body, so failure also reaches onComplete by the one path below.
    const auto decode = [body = call.response().ok() ? call.response().body : std::string(), png] {
        Picture picture = Picture::fromBytes(body);
        if (picture) *png = body.starts_with("\x89PNG") ? body : picture.toPng();
        return picture;
    };
    // Capturing by reference works because this routine stays suspended, with its variables alive,
    // until decodeTexture ends. The PNG bytes are read only after the future has delivered.
    co_await decodeTexture(Picture::inBackground(decode), [&](const Picture& picture) {
        if (picture) files::write(filePath, *png);
        onComplete(picture);
    });
}

// The future must come from work that runs by itself: a deferred one never reports ready, and the
// wait would not end.
Routine DownloadHelper::decodeTexture(std::future<Picture> decoding, std::function<void(Picture)> onDecoded) {
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await nextFrame();
    onDecoded(decoding.get());
}
