/*
 * Plays one state at a time by moving `time_` forward in `update`, striking the pose for it and
 * then calling the events that were passed. `play` sets `current_`, which the other members count
 * on once `playing_` is true. `states_` is a deque, so `current_` and the references handed out
 * stay good as states are added.
 */
#include "engine/ui/animator.h"

#include "engine/io/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/callback.h"

Animator::State& Animator::State::event(float seconds, std::function<void()> call) {
    events_.push_back({seconds, std::move(call)});
    return *this;
}

Animator::State& Animator::State::then(std::string name) {
    next_ = std::move(name);
    return *this;
}

Animator::State* Animator::find(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name_);
    return found == states_.end() ? nullptr : &*found;
}

Animator::State& Animator::state(std::string_view name) {
    if (State* known = find(name)) return *known;
    states_.emplace_back().name_ = name;
    return states_.back();
}

// An existing state keeps its events and its follower.
Animator::State& Animator::state(std::string_view name, float seconds, Pose pose) {
    State& defined = state(name);
    defined.length_ = seconds;
    defined.pose_ = std::move(pose);
    return defined;
}

void Animator::play(std::string_view name, float from) {
    State* next = find(name);
    if (!next) return Log::error("{} has no animation state {}", node().name(), name);
    current_ = next;
    time_ = from * next->length_;
    playing_ = true;
    ++plays_;
    strikePose();
}

void Animator::strikePose() const {
    if (current_->pose_) current_->pose_(current_->length_ > 0 ? std::min(time_ / current_->length_, 1.0f) : 1);
}

void Animator::onEnable() {
    if (!playing_ && !states_.empty()) play(states_.front().name_);
}

void Animator::update() {
    const float step = (unscaled ? frame::STEP : frame::delta()) * speed;
    if (!playing_ || step <= 0) return;
    const State& state = *current_;
    const float before = std::exchange(time_, time_ + step);
    const bool ended = time_ >= state.length_;
    const int play = plays_;
    strikePose();
    for (size_t i = 0; i < state.events_.size(); ++i) {
        const float time = state.events_[i].time;
        // An event on the edge between two frames fires once, as `before` is included and `time_`
        // is not. At the end the rest fire too: at length 0.3, a step from 0.29 to 0.31 calls one
        // set at 0.3 or even at 0.5.
        if (time >= before && (time < time_ || ended)) notify(state.events_[i].call);
        // Once a call has played a state or stopped the animator, the rest of this one is dropped,
        // its follower included.
        if (plays_ != play || !playing_) return;
    }
    if (!ended) return;
    playing_ = false;
    if (!state.next_.empty()) this->play(state.next_);
}
