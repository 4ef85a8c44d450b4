/*
 * Checks in which order the event bus calls its listeners when they join, leave or raise again in
 * the middle of a raise. Each Ear subscribes as it is built and adds its name and the code to one
 * shared string, which raise empties before it triggers, so an expected string is the full order
 * of calls. Listeners that are components are counted instead, and their raises are measured for
 * allocations.
 */
#include <gtest/gtest.h>

#include "core/events.h"
#include "support/meter.h"
#include "support/stage.h"

namespace {

std::string heard;

struct Ear : EventListener<int> {
    explicit Ear(char name) : name(name) { EventRegister::StartEventListener<int>(*this); }

    void OnEvent(int code) override {
        heard += fmt::format("{}{} ", name, code);
        // The reaction is moved out of the member before it runs: a nested raise can't start it
        // again, and it outlives an Ear that it destroys.
        if (const auto react = std::exchange(once, {})) react();
    }

    char name;
    std::function<void()> once;
};

std::string raise(int code) {
    heard.clear();
    EventManager::TriggerEvent(code);
    return heard;
}

struct Counter : Listening<Component, int, BeatActionEvent> {
    void OnEvent(int) override { ++codes; }
    void OnEvent(BeatActionEvent event) override { perfects += event.accuracy == BeatActionAccuracy::Perfect; }

    int codes = 0;
    int perfects = 0;
};

TEST(EventBus, CallsEachListenerOnceInOrderAndFinishesANestedRaiseFirst) {
    Ear a('a'), b('b'), c('c');
    // A second subscription adds no second call and keeps the first place in the order.
    EventRegister::StartEventListener<int>(a);
    b.once = [] { EventManager::TriggerEvent(2); };
    EXPECT_EQ(raise(1), "a1 b1 a2 b2 c2 c1 ");
}

TEST(EventBus, SkipsThoseWhoLeaveAndPostponesThoseWhoJoinDuringARaise) {
    auto a = std::make_unique<Ear>('a');
    Ear b('b'), c('c');
    std::optional<Ear> d;
    a->once = [&] {
        EventRegister::StopEventListener<int>(b);
        d.emplace('d');
        // Destroys the Ear whose OnEvent is still running; the raise must go on to c all the same.
        a.reset();
    };
    EXPECT_EQ(raise(1), "a1 c1 ");
    EXPECT_EQ(raise(2), "c2 d2 ");
    EXPECT_FALSE(EventManager::SubscriptionExists<int>(b));

    // One that leaves and comes back before its turn is still there when it comes, and then stands last.
    c.once = [&] {
        EventRegister::StopEventListener<int>(*d);
        EventRegister::StartEventListener<int>(*d);
        EventRegister::StartEventListener<int>(b);
    };
    EXPECT_EQ(raise(3), "c3 d3 ");
    EXPECT_EQ(raise(4), "c4 d4 b4 ");
}

using ListeningComponent = Stage;

TEST_F(ListeningComponent, HearsWhileEnabledAndARaiseAllocatesNothing) {
    auto& counter = root().addChild("Counter").add<Counter>();
    runFrames();
    const Meter meter;
    BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    EventManager::TriggerEvent(GameEvent::TAP_TO_START);
    EXPECT_EQ(meter.allocations(), 0u);

    counter.node().setActive(false);
    BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    EventManager::TriggerEvent(GameEvent::TAP_TO_START);
    counter.node().setActive(true);
    EventManager::TriggerEvent(GameEvent::TAP_TO_START);
    EXPECT_EQ(counter.perfects, 1);
    EXPECT_EQ(counter.codes, 2);
}

}  // namespace
