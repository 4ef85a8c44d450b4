/*
 * Shows a picture in the Image of the view's own node, from a file on disk if there is one and
 * otherwise by download. A load cancels the one before it, and on a missing file shows the
 * fallback while its download waits in a queue. Both ways end in finish, which sets the picture
 * and tells the caller whether there was one. Avatars and other images have a queue each, shared
 * by all views of that kind.
 */
#include "services/network_picture.h"

#include <algorithm>
#include <utility>

#include "core/download_helper.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/web.h"
#include "engine/ui/graphics.h"
#include "services/google_api_response.h"
#include "services/location_helper.h"

namespace {

// The address of the profile picture in the identity provider's record of a person; empty when it has none.
std::string profilePictureIn(const std::string& person) {
    // A record that cannot be read counts as one without photos, and so gives an empty address.
    std::vector<GoogleApiResponse::Photo> photos =
        json::read<GoogleApiResponse>(person).value_or(GoogleApiResponse()).photos;
    std::erase_if(photos, [](const auto& photo) { return photo.metadata.source.type != "PROFILE"; });
    if (photos.empty()) return {};
    const auto primary = std::ranges::find_if(photos, [](const auto& photo) { return photo.metadata.primary; });
    std::string url = primary == photos.end() ? photos.front().url : primary->url;
    // Replaces every match: "/s100-c/" becomes "/s200-c/". The search resumes at the same place,
    // where "s200" no longer matches, so the loop ends.
    for (size_t at = 0; (at = url.find("s100", at)) != url.npos;) url.replace(at, 4, "s200");  // the larger size
    return url;
}

}  // namespace

// An invalid country code gives an empty address, so load shows the fallback and sends no request.
NetworkImageData NetworkImageData::flag(const std::string& countryCode, const std::string& fallback) {
    return {LocationHelper::getFlagDownloadUrl(countryCode), countryCode + ".png", "flags", fallback};
}

// A download's place at the head of its downloadQueue. It is given up however the routine ends, even if it never
// begins.
class NetworkPicture::Turn {
public:
    explicit Turn(GeneralAction::Completion onComplete) : onComplete_(std::move(onComplete)) {}
    // The exchange leaves the source empty, so that only the last holder gives up the place, and
    // does so once.
    Turn(Turn&& other) noexcept : onComplete_(std::exchange(other.onComplete_, {})) {}
    ~Turn() {
        if (onComplete_) onComplete_();
    }

private:
    GeneralAction::Completion onComplete_;
};

void NetworkPicture::Downloads::cancelAll() {
    running.stop();
    downloadQueue.clear();
}

void NetworkPicture::load(Component& owner, NetworkImageData data, bool viaPeopleLookup) {
    // Must come before data_ changes, because a running download reads its file and callback from
    // there.
    cancel();
    data_ = std::move(data);
    const bool canLoad = !data_.url.empty() && files::isPlainName(data_.filename);
    if (canLoad && files::exists(file())) {
        // On an inactive node the file is read at once, without a routine. Neither cached path
        // takes a place in the queue.
        if (!node().isActive()) return showCached(Picture::fromFile(file()));
        downloadCoroutine_ = startRoutine(readCached());
        return;
    }
    clear();
    if (!canLoad) return finish({});

    downloadAction_ = downloads_.downloadQueue.enqueue([this, owner = Ref(owner), viaPeopleLookup](auto onComplete) {
        // The owner may have gone or been switched off during the wait. Completing here lets the
        // next download begin.
        if (!owner || !owner->node().isActive()) return onComplete();
        // The routine owns the Turn, so the place is held until the routine is gone. The handle is
        // kept twice: for this view's cancel and for cancelAll.
        downloads_.running = downloadCoroutine_ = owner->startRoutine(download(viaPeopleLookup, Turn(onComplete)));
    });
}

void NetworkPicture::clear() {
    cancel();
    showFallback();
}

void NetworkPicture::showFallback() {
    show(Picture::load(data_.alterImageSprite.empty() ? DEFAULT_AVATAR : data_.alterImageSprite));
}

Routine NetworkPicture::download(bool viaPeopleLookup, Turn /*turn*/) {
    if (files::exists(file())) {  // another view has fetched it meanwhile
        co_await readCached();
        co_return;
    }
    std::string url = data_.url;
    if (viaPeopleLookup) {
        const web::Request request{.url = url};
        const web::Call lookup = web::send(request);
        while (!lookup.isDone()) co_await nextFrame();
        // With the lookup, data_.url leads to the person's record, and the picture's address is
        // taken from the answer.
        url = lookup.response().ok() ? profilePictureIn(lookup.response().body) : "";
    }
    Routine fetch = DownloadHelper::downloadTexture(url, file(), [this](const Picture& picture) { finish(picture); });
    co_await fetch;
}

std::filesystem::path NetworkPicture::file() const {
    return files::dataFolder() / data_.folder / data_.filename;
}

Routine NetworkPicture::readCached() {
    return DownloadHelper::decodeTexture(Picture::fromFileInBackground(file()),
                                         [this](const Picture& picture) { showCached(picture); });
}

void NetworkPicture::showCached(const Picture& picture) {
    if (!picture) {
        files::remove(file());  // so that the next load fetches it again
        showFallback();
    }
    // After an unreadable file this reports false and leaves the fallback on screen.
    finish(picture);
}

void NetworkPicture::show(const Picture& picture) {
    if (Image* image = node().get<Image>()) image->setPicture(picture);
}

void NetworkPicture::finish(const Picture& picture) {
    if (picture) show(picture);
    if (const auto onLoaded = data_.onLoadedImage) onLoaded(bool(picture));  // a copy: it may load this view again
}

void NetworkPicture::cancel() {
    downloadCoroutine_.stop();
    // Covers a download that is still waiting as well as one that has begun. Emptying the handle
    // makes a second cancel harmless.
    if (downloadAction_) downloads_.downloadQueue.remove(std::exchange(downloadAction_, {}));
}

NetworkAvatar::NetworkAvatar() : NetworkPicture(downloads()) {}

void NetworkAvatar::load(Component& owner, NetworkAvatarData data) {
    NetworkPicture::load(owner,
                         {data.url, data.filename, data.folder, data.alternativeAvatarSprite, data.onLoadedUserAvatar},
                         data.fromGoogle);
}

// Stops avatars only; flags and other images wait in the queue of NetworkImage.
void NetworkAvatar::cancelLoadAll() {
    downloads().cancelAll();
}

NetworkPicture::Downloads& NetworkAvatar::downloads() {
    static auto* avatars = new Downloads;  // never freed: a turn may end while the process exits
    return *avatars;
}

NetworkImage::NetworkImage() : NetworkPicture(downloads()) {}

void NetworkImage::load(Component& owner, NetworkImageData data) {
    NetworkPicture::load(owner, std::move(data), false);
}

void NetworkImage::cancelLoadAll() {
    downloads().cancelAll();
}

NetworkPicture::Downloads& NetworkImage::downloads() {
    static auto* images = new Downloads;
    return *images;
}
