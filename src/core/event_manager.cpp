#include "core/event_manager.h"

#include <algorithm>

void EventChannel::add(EventListenerBase& listener) {
    if (holds(listener)) return;
    listeners_.push_back(&listener);
    // Room for the snapshot grows with the list, so that a raise allocates nothing.
    if (snapshots_.empty()) snapshots_.emplace_back();
    snapshots_.front().reserve(listeners_.capacity());
}

void EventChannel::remove(const EventListenerBase& listener) {
    if (const auto place = std::ranges::find(listeners_, &listener); place != listeners_.end()) listeners_.erase(place);
}

bool EventChannel::holds(const EventListenerBase& listener) const {
    return std::ranges::find(listeners_, &listener) != listeners_.end();
}

void EventChannel::dispatch(const void* event, Deliver deliver) {
    if (listeners_.empty()) return;
    const std::size_t depth = depth_++;
    if (snapshots_.size() == depth) snapshots_.emplace_back();
    snapshots_[depth].assign(listeners_.begin(), listeners_.end());
    // A nested raise may move the buffers, so each turn looks its listener up afresh.
    for (std::size_t i = 0; i < snapshots_[depth].size(); ++i) {
        EventListenerBase* listener = snapshots_[depth][i];
        if (std::ranges::find(listeners_, listener) != listeners_.end()) deliver(*listener, event);
    }
    --depth_;
}
