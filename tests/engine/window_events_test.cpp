#include "engine/window_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "engine/io/input.h"
#include "window_messages.h"

namespace {

using loop::EventReader;
using Clock = loop::EventSource::Clock;
using Seconds = std::chrono::duration<double>;

// The test begins 1000.25 s into the monotonic clock, and the window system's milliseconds wrap 3 s later.
constexpr double START = 1000.25;
constexpr std::uint32_t START_STAMP = 0xFFFFFFFFu - 2999;
// The frame clock stands this far behind the monotonic one.
constexpr double FRAME_CLOCK_BEHIND = 990;

std::uint32_t stampAt(double monotonic) {
    return START_STAMP + std::uint32_t(std::floor((monotonic - START) * 1000));
}

double secondsOf(Clock::time_point moment) {
    return Seconds(moment.time_since_epoch()).count();
}

Clock::time_point at(double seconds) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Seconds(seconds)));
}

// A window whose events come as the test lays them out, on a clock that moves only as the reader waits or the test
// says.
class ScriptedWindow final : public loop::EventSource {
public:
    double time = START;
    std::vector<double> asked;         // when the reader asked for a stamped event
    bool frameClockInUpdates = false;  // the frame clock moves on in the sound device's updates, not smoothly

    /// A button that the window system had at `happened`, to be taken from `ready` on. With `ownStamp`, the window
    /// system's message with its stamp comes first.
    void button(bool pressed, double happened, double ready, bool ownStamp = true) {
        if (ownStamp) message(pressed ? SystemEvent::Press : SystemEvent::Release, happened, ready);
        SDL_Event event{};
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = 10;
        event.button.y = 20;
        add(event, ready);
    }

    /// The window system's message alone, of an event of its own or one that SDL drops.
    void message(SystemEvent type, double happened, double ready) {
        SDL_Event wrapped{};
        wrapped.type = SDL_SYSWMEVENT;
        wrapped.syswm.msg = systemMessage(type, stampAt(happened));
        add(wrapped, ready);
    }

    Clock::time_point now() override { return at(time); }

    double frameClock() override {
        constexpr double UPDATE = 256.0 / 48000;
        return (frameClockInUpdates ? std::floor(time / UPDATE) * UPDATE : time) - FRAME_CLOCK_BEHIND;
    }

    bool poll(SDL_Event& event) override {
        if (queue_.empty() || queue_.front().ready > time) return false;
        event = take();
        return true;
    }

    bool waitUntil(SDL_Event& event, Clock::time_point deadline) override {
        if (queue_.empty() || queue_.front().ready > secondsOf(deadline)) {
            time = std::max(time, secondsOf(deadline));
            return false;
        }
        time = std::max(time, queue_.front().ready);
        event = take();
        return true;
    }

    // Seen at once: the window system has sent it by the time this returns.
    void askStamp() override {
        asked.push_back(time);
        message(SystemEvent::Property, time, time);
    }

    Vec2 toScreen(Vec2 windowPoint) const override { return windowPoint; }
    bool changed(const SDL_WindowEvent&) override { return false; }

private:
    struct Waiting {
        SDL_Event event;
        double ready;
    };

    void add(const SDL_Event& event, double ready) {
        auto place = queue_.end();
        while (place != queue_.begin() && std::prev(place)->ready > ready) --place;
        queue_.insert(place, {event, ready});
    }

    SDL_Event take() {
        const SDL_Event event = queue_.front().event;
        queue_.pop_front();
        return event;
    }

    std::deque<Waiting> queue_;
};

// A press or release as the game takes it, in a frame at that monotonic moment.
struct Change {
    bool pressed;
    double moment;  // monotonic seconds
};

std::vector<Change> takeChanges(double monotonic) {
    const double frameMoment = monotonic - FRAME_CLOCK_BEHIND;
    std::vector<Change> changes;
    while (const auto change = input::nextChange(frameMoment)) {
        input::beginFrame(frameMoment);
        changes.push_back({input::pointer().wentDown, change->moment + FRAME_CLOCK_BEHIND});
    }
    input::beginFrame(frameMoment);
    return changes;
}

// Each test begins with the pointer up and nothing left to take.
class EventReaderTest : public ::testing::Test {
protected:
    void SetUp() override { settle(); }
    void TearDown() override { settle(); }

    static void settle() {
        input::reportRelease({0, 0});
        takeChanges(1e9);
    }
};

TEST_F(EventReaderTest, DatesAPressByItsOwnStampElseWhenItIsRead) {
    struct Message {
        SystemEvent type;
        double before;  // its stamp, this long before the press
    };
    struct Case {
        const char* name;
        std::vector<Message> before;  // the window system's messages that come before the press
        bool byStamp;
    };
    const Case cases[] = {
        {"its own stamp", {{SystemEvent::Press, 0}}, true},
        {"no stamp", {}, false},
        {"a stamp of a move that SDL dropped, then its own",
         {{SystemEvent::Move, 0.004}, {SystemEvent::Press, 0}},
         true},
        {"a stamp of a move that SDL dropped, then one of no input",
         {{SystemEvent::Move, 0.004}, {SystemEvent::Property, 0}},
         false},
        {"the stamp of the pointer entering the window", {{SystemEvent::Enter, 0}}, false},
    };
    ScriptedWindow window;
    EventReader reader(window);
    reader.readWaiting();  // sees a stamped event at once, which tells the window system's time
    // Each press the window system had 12 ms before it could be taken, and the loop took it 4 ms later still; they
    // come on both sides of the wrap of its stamps.
    double happened = START + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        happened += 0.3;
        const double ready = happened + 0.012;
        const double read = ready + 0.004;
        for (const Message& message : c.before) window.message(message.type, happened - message.before, ready);
        window.button(true, happened, ready, false);
        // Its release comes in the same look, with no stamp of its own: the press's is not used again.
        window.button(false, happened + 0.002, ready + 0.002, false);

        window.time = read;
        reader.readWaiting();
        const auto changes = takeChanges(read);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_TRUE(changes[0].pressed);
        EXPECT_NEAR(changes[0].moment, c.byStamp ? happened : read, 0.0007);
        EXPECT_FALSE(changes[1].pressed);
        EXPECT_DOUBLE_EQ(changes[1].moment, read);
    }
}

TEST_F(EventReaderTest, TakesEventsAsTheyComeWhileWaitingForTheRefresh) {
    ScriptedWindow window;
    window.frameClockInUpdates = true;
    EventReader reader(window);
    reader.readWaiting();
    const double begun = window.time + 0.006;
    window.time = begun;
    const double clockWhenBegun = window.frameClock();
    // Neither has a stamp: each is dated as it comes, on the frame clock read as the wait began, so that a frame clock
    // that moves in steps puts no step in them.
    window.button(true, begun + 0.003, begun + 0.003, false);
    window.button(false, begun + 0.0071, begun + 0.0071, false);
    window.button(true, begun + 0.012, begun + 0.012, false);  // after the refresh
    reader.readUntil(at(begun + 0.010));
    EXPECT_DOUBLE_EQ(window.time, begun + 0.010);
    const auto changes = takeChanges(window.time);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].moment - FRAME_CLOCK_BEHIND, clockWhenBegun + 0.003, 1e-9);
    EXPECT_NEAR(changes[1].moment - FRAME_CLOCK_BEHIND, clockWhenBegun + 0.0071, 1e-9);
    // The one after the refresh waits for the next look.
    window.time = begun + 0.014;
    reader.readWaiting();
    EXPECT_EQ(takeChanges(window.time).size(), 1u);
}

TEST_F(EventReaderTest, AsksForAStampedEventTwiceASecondAndDatesLatePressesByIt) {
    ScriptedWindow window;
    EventReader reader(window);
    // Every press and release reaches the program between 6 and 14 ms after the window system had it, and only the
    // events that the reader asks for are seen at once.
    std::vector<double> happened;
    for (int i = 0; i < 12; ++i) {
        const double pressed = START + 0.2 + 0.29 * i + 0.0013 * (i % 3);
        for (const double moment : {pressed, pressed + 0.07}) {
            happened.push_back(moment);
            window.button(happened.size() % 2 == 1, moment, moment + 0.006 + 0.008 * double(i % 4) / 3);
        }
    }
    // The window's loop at 60 Hz: it reads what has come, draws for 5 ms, and waits for the next refresh.
    std::vector<Change> changes;
    for (double refresh = START; refresh < START + 3.8; refresh += 1.0 / 60) {
        reader.readWaiting();
        window.time += 0.005;
        reader.readUntil(at(refresh + 1.0 / 60));
        for (const Change& change : takeChanges(window.time)) changes.push_back(change);
    }

    ASSERT_GE(window.asked.size(), 2u);
    EXPECT_NEAR(window.asked.front(), START, 1e-9);
    for (size_t i = 1; i < window.asked.size(); ++i) {
        const double gap = window.asked[i] - window.asked[i - 1];
        EXPECT_GE(gap, 0.5) << "ask " << i;
        EXPECT_LT(gap, 0.5 + 1.0 / 60 + 1e-6) << "ask " << i;
    }
    EXPECT_GE(window.asked.back(), START + 3.8 - 0.5 - 1.0 / 60);
    ASSERT_EQ(changes.size(), happened.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].pressed, i % 2 == 0) << "change " << i;
        EXPECT_NEAR(changes[i].moment, happened[i], 0.0007) << "change " << i;
    }
}

}  // namespace
