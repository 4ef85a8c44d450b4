// Named animations, of which one plays at a time. A state is a pose for every moment of its length:
//
//     animator.state("FadeIn", 0.3f, [&group](float t) { group.setAlpha(eased(Ease::OutQuad, t)); })
//         .event(0.1f, [&panel] { panel.fadeInListview(); });
//
// The first state plays whenever the animator is enabled. States are not tweens: killing or pausing those leaves
// them running.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Animator : public Component {
public:
    /// Takes the share of the state's length that has passed, from 0 to 1.
    using Pose = std::function<void(float)>;

    class State {
    public:
        /// Called when playing passes that many seconds. Starting beyond it skips it.
        State& event(float seconds, std::function<void()> call);
        /// The state that follows; its own name makes it loop.
        State& then(std::string name);

    private:
        friend class Animator;

        struct Event {
            float time;
            std::function<void()> call;
        };

        std::string name_;
        float length_ = 0;
        Pose pose_;
        std::vector<Event> events_;
        std::string next_;
    };

    /// Defines a state, or gives an existing one a new length and pose.
    State& state(std::string_view name, float seconds, Pose pose = {});
    /// A state that is already defined, to add events to.
    State& state(std::string_view name);

    /// Starts at that share of the state's length, and strikes that pose at once.
    void play(std::string_view name, float from = 0);
    void stop() { playing_ = false; }
    bool isPlaying(std::string_view name) const { return playing_ && current_->name_ == name; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;

    float speed = 1;
    bool unscaled = false;  // ignores the time scale

private:
    State* find(std::string_view name);
    void strikePose() const;

    std::deque<State> states_;
    State* current_ = nullptr;
    float time_ = 0;
    int plays_ = 0;  // tells an event that played another state from one that did not
    bool playing_ = false;
};
