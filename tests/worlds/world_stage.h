// A run in one of the real worlds, which notes every switch of the background.
#pragma once

#include "engine/scene/frame.h"
#include "gameplay/run_stage.h"
#include "worlds/pack/pack_director.h"
#include "worlds/play_scenes.h"

class WorldStage : public RunStage, public EventListener<SwitchBackgroundEvent> {
public:
    struct Switch {
        int current;
        int next;
        double time;
    };

    // Takes a plain function pointer, so a lambda that captures cannot be passed. The scene is
    // registered here and built by a later start.
    explicit WorldStage(void (*buildScene)(Node& root)) {
        scenes::define("Plain", buildScene);
        EventRegister::StartEventListener<SwitchBackgroundEvent>(*this);
    }

    void OnEvent(SwitchBackgroundEvent event) override {
        switches.push_back({event.current, event.next, frame::time()});
    }

    // Searches the scene on each call, so a scene with a PackDirector must be running.
    static PackDirector& director() { return *root().getInChildren<PackDirector>(); }

    template <class T>
    static std::vector<T*> active() {
        std::vector<T*> found;
        root().forEach<T>([&](T& item) {
            if (item.node().isActive()) found.push_back(&item);
        });
        return found;
    }

    // Counts all switches since the list was last cleared, not further ones, and also waits for
    // the last to finish.
    [[nodiscard]] bool botPlaysThroughSwitch(size_t count) {
        return botPlaysUntil([&] { return switches.size() == count && !director().isSwitchingBackground; });
    }

    std::vector<Switch> switches;
};
