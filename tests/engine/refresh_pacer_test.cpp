#include "engine/refresh_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using loop::RefreshPacer;
using Clock = RefreshPacer::Clock;
using Seconds = std::chrono::duration<double>;

Clock::time_point at(double seconds) {
    return Clock::time_point() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

double secondsOf(Clock::time_point moment) {
    return Seconds(moment.time_since_epoch()).count();
}

// When a swap begun at a moment (seconds) ends, on a display that refreshes `hz` times a second.
using Display = std::function<double(double begun)>;

Display waiting(double hz) {
    return [hz](double begun) { return (std::floor(begun * hz) + 1) / hz; };
}

Display software(double copySeconds) {
    return [copySeconds](double begun) { return begun + copySeconds; };
}

// The display shows `first` until `switched` seconds, then `then`.
Display switching(Display first, double switched, Display then) {
    return [=](double begun) { return begun < switched ? first(begun) : then(begun); };
}

struct Picture {
    double drawn;  // when the loop began it, as it logs each refresh
    double shown;  // when its swap ended
};

// The window's loop for `seconds`: draws a picture, which takes a few milliseconds that vary, swaps it on `display`,
// and waits as the pacer says.
std::vector<Picture> play(RefreshPacer& pacer, const Display& display, double seconds, double start = 0) {
    std::vector<Picture> pictures;
    double now = start;
    for (int i = 0; now < start + seconds; ++i) {
        const double drawn = now;
        const double drawing = 0.002 + 0.001 * (i * 7 % 5) / 4;
        const double shown = display(drawn + drawing);
        pictures.push_back({drawn, shown});
        const auto due = pacer.swapped(at(drawn), at(shown));
        now = due ? std::max(secondsOf(*due), shown) : shown;
    }
    return pictures;
}

// The pictures of `pictures` that were drawn from `from` seconds on.
std::vector<Picture> since(const std::vector<Picture>& pictures, double from) {
    std::vector<Picture> later;
    for (const Picture& picture : pictures)
        if (picture.drawn >= from) later.push_back(picture);
    return later;
}

// Each picture is drawn a period after the one before, within `room`, and never more than half a period off the count
// of periods since the first, so that the pacer's tries of whether the display waits lose no refresh; no two
// reach the same refresh.
void expectOneAPeriod(const std::vector<Picture>& pictures, double hz, double room) {
    ASSERT_GT(pictures.size(), 10u);
    for (size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_NEAR(pictures[i].drawn - pictures[i - 1].drawn, 1 / hz, room) << "picture " << i;
        EXPECT_NEAR(pictures[i].drawn - pictures[0].drawn, double(i) / hz, 0.5 / hz + room) << "picture " << i;
        EXPECT_GT(pictures[i].shown - pictures[i - 1].shown, 0.75 / hz) << "picture " << i;
    }
}

TEST(RefreshPacer, DrawsOncePerRefreshOnEveryKindOfDisplay) {
    struct Case {
        const char* name;
        double hz;
        Display display;
        bool waits;
    };
    const Case cases[] = {
        {"swaps that wait, at 60 Hz", 60, waiting(60), true},
        {"swaps that wait, at 144 Hz", 144, waiting(144), true},
        // A copy that takes longer than an eighth of a period is no wait for the display.
        {"software swaps of 4 ms, at 60 Hz", 60, software(0.004), false},
        {"software swaps of 0.2 ms, at 60 Hz", 60, software(0.0002), false},
        {"software swaps of 2 ms, at 144 Hz", 144, software(0.002), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshPacer pacer(c.hz);
        const auto pictures = play(pacer, c.display, 6);
        EXPECT_EQ(pacer.swapsWait(), c.waits);
        const auto settled = since(pictures, 0.5);
        // A display that waits shows every refresh, its gaps as even as the drawing's; one that does not is paced
        // within a fiftieth of a period.
        expectOneAPeriod(settled, c.hz, c.waits ? 0.0011 : 0.02 / c.hz);
        EXPECT_NEAR(double(settled.size()) / 5.5, c.hz, 1.5);
    }
}

TEST(RefreshPacer, FollowsADisplayThatStopsOrStartsWaiting) {
    for (const double hz : {60.0, 144.0}) {
        for (const bool waitsFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(int(hz)) +
                         (waitsFirst ? " Hz, waiting, then software" : " Hz, software, then waiting"));
            const Display first = waitsFirst ? waiting(hz) : software(0.003);
            const Display then = waitsFirst ? software(0.003) : waiting(hz);
            RefreshPacer pacer(hz);
            const auto pictures = play(pacer, switching(first, 2, then), 5);
            EXPECT_EQ(pacer.swapsWait(), !waitsFirst);
            expectOneAPeriod(since(pictures, 4.5), hz, waitsFirst ? 0.02 / hz : 0.0011);
            // While the pacer finds out, a few pictures at most come quicker than the display's refresh.
            const auto around = since(pictures, 1.9);
            int quick = 0;
            for (size_t i = 1; i < around.size(); ++i) quick += around[i].shown - around[i - 1].shown < 0.75 / hz;
            EXPECT_LE(quick, 3);
        }
    }
}

TEST(RefreshPacer, KeepsPacingThroughASwapHeldUpNowAndThen) {
    // A software display whose copy takes half a period longer every seventh swap: now and then the pacer's try ends a
    // whole number of periods after the sweep's first, but never twice in a row.
    int swaps = 0;
    const Display uneven = [&swaps](double begun) { return begun + 0.004 + (++swaps % 7 == 0 ? 0.5 / 60 : 0); };
    RefreshPacer pacer(60);
    const auto pictures = since(play(pacer, uneven, 10), 0.5);
    EXPECT_FALSE(pacer.swapsWait());
    int quick = 0;
    for (size_t i = 1; i < pictures.size(); ++i) quick += pictures[i].drawn - pictures[i - 1].drawn < 0.75 / 60;
    EXPECT_EQ(quick, 0);
}

TEST(RefreshPacer, NeitherMakesUpForALatePictureNorStalls) {
    RefreshPacer pacer(60);
    const auto pictures = play(pacer, software(0.003), 1);
    const double due = pictures.back().drawn + 1.0 / 60;
    // A picture begun late by half a period: the next is due three quarters of a period after it began, and the one
    // after that a period later.
    const auto afterLate = pacer.swapped(at(due + 0.5 / 60), at(due + 0.5 / 60 + 0.005));
    ASSERT_TRUE(afterLate);
    EXPECT_NEAR(secondsOf(*afterLate), due + 1.25 / 60, 1e-6);
    const auto next = pacer.swapped(*afterLate, at(secondsOf(*afterLate) + 0.005));
    ASSERT_TRUE(next);
    EXPECT_NEAR(secondsOf(*next), due + 2.25 / 60, 0.02 / 60);
    // A swap that held the loop up for a tenth of a second: the next picture is due at once.
    const auto afterStall = pacer.swapped(at(10.0), at(10.1));
    ASSERT_TRUE(afterStall);
    EXPECT_LE(secondsOf(*afterStall), 10.1);
}

}  // namespace
