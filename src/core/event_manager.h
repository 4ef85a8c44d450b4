// The event bus: a record's type is its channel, and raising it calls every listener before it returns.
//
//     class UiGemDirector : public Listening<Component, GemChangedEvent> {
//         void OnEvent(GemChangedEvent) override;
//     };
//     EventManager::TriggerEvent(GemChangedEvent{});
#pragma once

#include <vector>

class EventListenerBase {};

// The listeners of one event type, in the order they subscribed.
class EventChannel {
public:
    using Deliver = void (*)(EventListenerBase& listener, const void* event);

    void add(EventListenerBase& listener);
    void remove(const EventListenerBase& listener);
    bool holds(const EventListenerBase& listener) const;
    void dispatch(const void* event, Deliver deliver);

private:
    std::vector<EventListenerBase*> listeners_;
    // What the list was when each raise under way began, one buffer per depth of nesting, kept for reuse.
    std::vector<std::vector<EventListenerBase*>> snapshots_;
    std::size_t depth_ = 0;
};

template <class T>
class EventListener;

class EventManager {
public:
    template <class T>
    static void AddListener(EventListener<T>& listener) {
        channel<T>().add(listener);
    }

    template <class T>
    static void RemoveListener(const EventListener<T>& listener) {
        channel<T>().remove(listener);
    }

    template <class T>
    static bool SubscriptionExists(const EventListener<T>& listener) {
        return channel<T>().holds(listener);
    }

    // Goes through the listeners as they were when the raise began: one that has left by its turn is skipped, and one
    // that joins meanwhile hears the next raise.
    template <class T>
    static void TriggerEvent(T event) {
        channel<T>().dispatch(&event, [](EventListenerBase& listener, const void* record) {
            static_cast<EventListener<T>&>(listener).OnEvent(*static_cast<const T*>(record));
        });
    }

private:
    template <class T>
    static EventChannel& channel() {
        static auto* channel = new EventChannel;  // never freed: listeners still leave while the process exits
        return *channel;
    }
};

// Implemented once for each event type that an object handles. Unsubscribes when it is destroyed.
template <class T>
class EventListener : public EventListenerBase {
public:
    EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    virtual ~EventListener() { EventManager::RemoveListener<T>(*this); }

    virtual void OnEvent(T event) = 0;
};

// Subscribes by hand, to one type or several: EventRegister::StartEventListener<int, BeatActionEvent>(*this).
class EventRegister {
public:
    template <class... Events>
    static void StartEventListener(auto& listener) {
        (EventManager::AddListener<Events>(listener), ...);
    }

    template <class... Events>
    static void StopEventListener(auto& listener) {
        (EventManager::RemoveListener<Events>(listener), ...);
    }
};

// A component of class Base that hears the given events for as long as it is enabled.
// A subclass with its own onEnable or onDisable calls Listening::onEnable() or Listening::onDisable() first.
template <class Base, class... Events>
class Listening : public Base, public EventListener<Events>... {
public:
    using Base::Base;

    void onEnable() override {
        Base::onEnable();
        EventRegister::StartEventListener<Events...>(*this);
    }

    void onDisable() override {
        Base::onDisable();
        EventRegister::StopEventListener<Events...>(*this);
    }
};
