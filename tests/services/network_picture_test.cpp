/*
 * Loads flags and avatars from a local HTTP peer and checks what the views show, what is stored in
 * the data folder and how many requests were made. A view shows a named fallback until its
 * download or stored file arrives. Pictures are served in distinct sizes, so a width is enough to
 * tell which one is on screen. Most checks wait with settle or runUntil, because loading is spread
 * over frames.
 */
#include "services/network_picture.h"

#include <SDL_image.h>

#include "engine/io/files.h"
#include "engine/io/web.h"
#include "engine/render/bitmap.h"
#include "engine/ui/build.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "support/http_peer.h"
#include "support/stage.h"

namespace {

class Pictures : public Stage {
public:
    Pictures() {
        // All three picture hosts lead to the local peer. It is a member, so it already exists
        // when this body runs.
        for (const char* host : {"flagsUrl", "facebookUrl", "googleUrl"}) {
            config::set(std::string("pictures.") + host, peer.url());
        }
    }

    static HttpPeer::Reply png(int side) { return {Bitmap(side, side, {9, 9, 9, 255}).toPng()}; }

    static HttpPeer::Reply jpeg(int side) {
        const auto file = files::dataFolder() / "made.jpg";
        Bitmap bitmap(side, side, {200, 40, 40, 255});
        // The surface borrows the bitmap's pixels instead of copying them, so the bitmap has to
        // outlive it. A row is side * 4 bytes, one byte for each of the four channels.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SaveJPG(surface, file.c_str(), 90);
        SDL_FreeSurface(surface);
        return {files::read(file).value()};
    }

    template <class View>
    static View& add() {
        // The view shares its node with an Image, which is where shownBy looks for the picture.
        return ui::image(root(), "Picture").node().add<View>();
    }

    static NetworkAvatarData avatarOf(const std::string& provider, const std::string& uid) {
        ClientUser user;
        user.providerId = provider;
        user.providerUid = uid;
        return user.createNetworkAvatarData();
    }

    // The fallback's name, or the width of a downloaded picture.
    static std::string shownBy(const Component& view) {
        const Picture& picture = view.node().get<Image>()->picture();
        // Fallbacks carry a name and downloaded pictures do not, so a 7 pixel wide download reads
        // as "7".
        return picture.name().empty() ? std::to_string(int(picture.size().x)) : picture.name();
    }

    static void settle() {
        // Waits for twenty idle frames in a row and starts counting again when a request is
        // running. A single idle frame would not do, since a lookup may have finished while the
        // download it leads to has not begun.
        for (int idle = 0; idle < 20; idle = web::isBusy() ? 0 : idle + 1) runFrames();
    }

    HttpPeer peer;
    Component& owner = root().addChild("Screen").add<Component>();
};

}  // namespace

TEST_F(Pictures, AreFetchedOnceAndThenComeFromTheDataFolder) {
    peer.serve("/data/flags/small/de.png", png(7));
    auto& first = add<NetworkImage>();
    auto& second = add<NetworkImage>();
    first.load(owner, NetworkImageData::flag("de"));
    // Asked for before the first download is done, this view has to share it; the single request
    // counted below proves that.
    second.load(owner, NetworkImageData::flag("de"));
    EXPECT_EQ(shownBy(first), "ui/flag_unknown");
    settle();
    auto& later = add<NetworkImage>();
    later.load(owner, NetworkImageData::flag("de"));
    auto& changed = add<NetworkImage>();
    changed.load(owner, NetworkImageData::flag("de"));
    // The second load replaces the first, so the stored "de" picture may not appear here when its
    // reading ends. The code "xx" gives the fallback without a request.
    changed.load(owner, NetworkImageData::flag("xx"));  // before the cached picture is read
    EXPECT_TRUE(runUntil([&] { return shownBy(later) == "7"; }, 10));
    runFrames(5);
    // Joins three results in one comparison: "7", "7" and the fallback's name.
    EXPECT_EQ(shownBy(first) + shownBy(second) + shownBy(changed), "77ui/flag_unknown");
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_TRUE(files::exists(files::dataFolder() / "flags/de.png"));
}

TEST_F(Pictures, APeopleLookupLeadsToTheLargePrimaryProfilePicture) {
    const auto photo = [this](const char* path, const char* type, bool primary) {
        return fmt::format(R"({{"url":"{}","metadata":{{"primary":{},"source":{{"type":"{}"}}}}}})", peer.url(path),
                           primary, type);
    };
    // Each of the first two photos meets one of the two conditions, primary or profile, and just
    // the last meets both. Its address says s100 while the peer serves s200, so the loader must
    // ask for the larger size.
    peer.serve("/v1/people/5", {fmt::format(R"({{"photos":[{},{},{}]}})", photo("/contact", "CONTACT", true),
                                            photo("/other", "PROFILE", false), photo("/s100/me", "PROFILE", true))});
    peer.serve("/s200/me", png(8));
    auto& view = add<NetworkAvatar>();
    view.load(owner, avatarOf("GG", "5"));
    settle();
    EXPECT_EQ(shownBy(view), "8");
    EXPECT_TRUE(files::exists(files::dataFolder() / "avatars/5_avatars.jpg"));
}

TEST_F(Pictures, AJpegIsShownAndKeptAsPng) {
    peer.serve("*", jpeg(6));
    auto& view = add<NetworkAvatar>();
    view.load(owner, avatarOf("FB", "6"));
    EXPECT_TRUE(runUntil([&] { return shownBy(view) == "6"; }, 10));
    const auto stored = files::read(files::dataFolder() / "avatars/6_avatars.jpg");
    ASSERT_TRUE(stored);
    // The stored bytes begin with the PNG signature although the file name ends in .jpg, so a
    // reader has to go by the content and not by the extension.
    EXPECT_TRUE(stored->starts_with("\x89PNG"));
    EXPECT_EQ(Picture::fromBytes(*stored).size(), Vec2(6, 6));
}

TEST_F(Pictures, WhatIsNotPlainOrNotAPictureGetsTheFallback) {
    peer.serve("*", {"<html>"});
    auto& view = add<NetworkAvatar>();
    // The first three have no usable address: two ids contain characters that would alter the path
    // or the query, and one provider offers no pictures. The last does send a request but gets a
    // web page back.
    for (NetworkAvatarData data :
         {avatarOf("FB", "../../x"), avatarOf("GG", "1?key=x"), avatarOf("AP", "1"), avatarOf("FB", "1")}) {
        // Stays empty if the callback never runs, and an empty optional does not equal false, so
        // silence fails the check as well.
        std::optional<bool> loaded;
        data.onLoadedUserAvatar = [&](bool ok) { loaded = ok; };
        view.load(owner, data);
        settle();
        EXPECT_EQ(loaded, false);
        EXPECT_EQ(shownBy(view), "ui/avatar");
    }
    for (const char* code : {"../de", "d?", "xx", ""}) add<NetworkImage>().load(owner, NetworkImageData::flag(code));
    settle();
    // The one request is that of the last avatar; none of the flag codes reached the network.
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_FALSE(files::exists(files::dataFolder() / "avatars/1_avatars.jpg"));
}

TEST_F(Pictures, AnAbandonedDownloadNeitherDrawsNorHoldsUpTheNext) {
    peer.serve("/stalled/picture", {"", 200, HttpPeer::Fault::Silent});
    peer.serve("*", png(4));
    // With an hour until a stalled request times out, the next picture can arrive within the 60 s
    // below just because the abandoned one was really given up.
    web::setStallTimeout(3600);
    // Four ways to abandon a load: cancelling them all, destroying the view, clearing it, and
    // deactivating the screen that owns the load.
    const std::function<void(NetworkAvatar&, Node&)> ways[]{
        [](NetworkAvatar&, Node&) { NetworkAvatar::cancelLoadAll(); },
        [](NetworkAvatar& view, Node&) { view.node().destroy(); },
        [](NetworkAvatar& view, Node&) { view.clear(); },
        [](NetworkAvatar&, Node& screen) { screen.setActive(false); },
    };
    int uid = 0;
    for (const auto& abandon : ways) {
        Node& screen = root().addChild("Closing");
        auto& stalled = add<NetworkAvatar>();
        stalled.load(screen.add<Component>(), avatarOf("FB", "stalled"));
        // Lets the download begin, so that a running request is abandoned and not one still
        // waiting.
        runFrames();
        abandon(stalled, screen);
        auto& next = add<NetworkAvatar>();
        // A new id each round, as a picture already in the data folder would appear without any
        // download.
        next.load(owner, avatarOf("FB", std::to_string(++uid)));
        EXPECT_TRUE(runUntil([&] { return shownBy(next) == "4"; }, 60)) << "way " << uid;
    }

    auto& reused = add<NetworkAvatar>();
    reused.load(owner, avatarOf("FB", "earlier"));
    // The second avatar has no address, so the fallback must stay even though the peer would serve
    // the first one's picture.
    reused.load(owner, avatarOf("AP", "later"));
    settle();
    EXPECT_EQ(shownBy(reused), "ui/avatar");
}
