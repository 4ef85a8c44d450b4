#include "core/event_manager.h"

#include <algorithm>

void EventChannel::add(EventListenerBase& listener) {
    if (!holds(listener)) listeners_.push_back(&listener);
}

void EventChannel::remove(const EventListenerBase& listener) {
    const auto place = std::ranges::find(listeners_, &listener);
    if (place == listeners_.end()) return;
    if (dispatchDepth_ > 0) {
        *place = nullptr;
    } else {
        listeners_.erase(place);
    }
}

bool EventChannel::holds(const EventListenerBase& listener) const {
    return std::ranges::find(listeners_, &listener) != listeners_.end();
}

void EventChannel::dispatch(const void* event, Deliver deliver) {
    const std::size_t count = listeners_.size();
    ++dispatchDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        if (listeners_[i]) deliver(*listeners_[i], event);
    }
    if (--dispatchDepth_ == 0) std::erase(listeners_, nullptr);
}
