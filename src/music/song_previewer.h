// Plays one song preview at a time, on a clock of its own, and reports its beats and progress.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events.h"
#include "engine/scene/component.h"

// Each may be left empty.
struct PreviewCallbacks {
    std::function<void()> onResume{};
    std::function<void()> onPause{};  // also when another song's preview takes over
    std::function<void()> onBeat{};
    std::function<void(float fraction)> onProgress{};
};

// Where a preview stands and who follows it. Rows share it with the previewer.
class PreviewData {
public:
    std::string songId;
    float time = 0;      // seconds
    float duration = 0;  // up to the last beat
    int commingNoteIndex = 0;

    // An owner has one set of callbacks, which is not called once the owner is gone: they may capture `this`.
    void addCallbacks(Component& owner, PreviewCallbacks callbacks);
    void removeCallbacks(const Component& owner);

private:
    friend class SongPreviewer;

    struct Follower {
        Ref<Component> owner;
        PreviewCallbacks callbacks;
    };

    template <class Callback, class... Arguments>
    void notify(Callback PreviewCallbacks::*callback, Arguments... arguments);

    std::vector<std::shared_ptr<Follower>> followers_;
};

// A scene that previews songs adds one to a node of its own.
class SongPreviewer : public Listening<Component, SeekMusicEvent> {
public:
    SongPreviewer();

    static SongPreviewer* instance();  // the newest; null when the scene has none

    // The song must be the loaded one, here and in play().
    static std::shared_ptr<PreviewData> createPreviewData(std::string songId, Component& owner,
                                                          PreviewCallbacks callbacks);

    void play(std::shared_ptr<PreviewData> previewData);  // from where that preview stands
    void pause();
    void unpause();

    bool checkPreviewing() const { return isPreviewing_; }
    bool checkSongPreviewing(const std::string& songId) const;
    const std::shared_ptr<PreviewData>& getPreviewData() const { return previewData_; }

    void OnEvent(SeekMusicEvent event) override;

private:
    void restart();
    Routine preview(std::shared_ptr<PreviewData> data);

    std::shared_ptr<PreviewData> previewData_;
    RoutineHandle routine_;
    bool isPreviewing_ = false;
};
