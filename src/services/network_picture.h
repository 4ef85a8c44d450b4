// Avatars and flags: downloaded once into the data folder, one of each kind at a time, with a fallback meanwhile.
// Add one beside the Image that it fills.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/action_queue.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "state/network_avatar_data.h"

struct NetworkImageData {
    std::string url;  // empty: the fallback picture shows
    std::string filename;
    std::string folder;
    std::string alterImageSprite;  // the name of the fallback picture; empty for the default avatar
    std::function<void(bool loaded)> onLoadedImage{};

    // Any code will do: one that is unknown or not plain gives the fallback.
    static NetworkImageData flag(const std::string& countryCode, const std::string& fallback = "ui/flag_unknown");
};

class NetworkPicture : public Component {
public:
    static constexpr const char* DEFAULT_AVATAR = "ui/avatar";

    // Shows the fallback and drops its download: for a view that goes back to its pool.
    void clear();

    ~NetworkPicture() override { cancel(); }
    void onDestroy() override { cancel(); }

protected:
    // Those of one kind.
    struct Downloads {
        ActionQueue downloadQueue;
        RoutineHandle running;

        void cancelAll();
    };

    explicit NetworkPicture(Downloads& downloads) : downloads_(downloads) {}

    // The download runs on the owner, and ends when the owner is hidden or gone.
    void load(Component& owner, NetworkImageData data, bool viaPeopleLookup);

private:
    class Turn;

    std::filesystem::path file() const;
    Routine readCached();
    void showCached(const Picture& picture);
    void showFallback();
    void show(const Picture& picture);
    void finish(const Picture& picture);
    void cancel();
    Routine download(bool viaPeopleLookup, Turn turn);

    Downloads& downloads_;
    NetworkImageData data_;
    ActionQueue::Action downloadAction_;
    RoutineHandle downloadCoroutine_;
};

class NetworkAvatar : public NetworkPicture {
public:
    NetworkAvatar();

    // Replaces whatever this view was loading.
    void load(Component& owner, NetworkAvatarData data);
    static void cancelLoadAll();

private:
    static Downloads& downloads();
};

class NetworkImage : public NetworkPicture {
public:
    NetworkImage();

    void load(Component& owner, NetworkImageData data);
    static void cancelLoadAll();

private:
    static Downloads& downloads();
};
