// The real program against the real clock: on a display and a sound server of the test's own, pressed through the
// window system at known moments of the monotonic clock, its answers recorded from the sink's monitor.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <random>
#include <thread>

#include "support/desktop.h"
#include "support/sound_server.h"

// Last, as they bring macros of the window system's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Json = DrivenGame::Json;

// What the game is heard to answer with: its first note rises above this (of 32768), a tenth of its peak.
constexpr int HEARD_LEVEL = 800;
constexpr double QUIET_BEFORE = 0.3;  // seconds: the answer's two notes are one sound

// The press's answer, through the server at its defaults: heard this soon after the release (the median), and always as
// soon (p5..p95), counted from when the window system had the release, which a busy server may take a few milliseconds
// to do. The clock is a straight line through real time within its own bound.
constexpr double ANSWER_BOUND = 0.050;
constexpr double ANSWER_SPREAD_BOUND = 0.004;
constexpr double CLOCK_SPREAD_BOUND = 0.001;
// A press is dated when the window system had it.
constexpr double DATING_BOUND = 0.002;

// Every line that the program logs, as it comes, until the program ends.
class LogLines {
public:
    explicit LogLines(Process& program) : program_(program), reader_([this] { read(); }) {}
    ~LogLines() {
        program_.signal(SIGKILL);
        reader_.join();
    }

    std::vector<std::string> all() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    void read() {
        while (const auto line = program_.readLine()) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(*line);
        }
    }

    Process& program_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread reader_;
};

// The two numbers of the game's lines "refresh at M s, C on the clock", "press at ..." and "release at ...": the
// monotonic moment and the one on the game's clock.
std::vector<std::pair<double, double>> moments(const std::vector<std::string>& lines, const std::string& what) {
    std::vector<std::pair<double, double>> found;
    const std::string marker = ": " + what + " at ";
    for (const std::string& line : lines) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        double monotonic = 0, clock = 0;
        if (std::sscanf(line.c_str() + at + marker.size(), "%lf s, %lf on the clock", &monotonic, &clock) == 2) {
            found.emplace_back(monotonic, clock);
        }
    }
    return found;
}

// A mouse of the test's own: what it does is sent to the server from this process, so that the moment read just
// before is the moment it was sent.
class Mouse {
public:
    Mouse(const Desktop& desktop) : display_(XOpenDisplay(desktop.display().substr(8).c_str())) {
        if (!display_) throw std::runtime_error("Can't open " + desktop.display());
        ::Window child = 0;
        XTranslateCoordinates(display_, std::stoul(desktop.window()), DefaultRootWindow(display_), 0, 0, &left_, &top_,
                              &child);
    }
    ~Mouse() { XCloseDisplay(display_); }

    void moveTo(int x, int y) {
        XTestFakeMotionEvent(display_, -1, left_ + x, top_ + y, CurrentTime);
        XFlush(display_);
    }

    struct Sent {
        double at;     // monotonic seconds
        double hadBy;  // the server had it by then: it answered the next request
    };

    Sent button(bool down) {
        const double sent = wallSeconds();
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XFlush(display_);
        XSync(display_, False);
        return {sent, wallSeconds()};
    }

private:
    Display* display_;
    int left_ = 0, top_ = 0;
};

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string figures(const Spread& spread) {
    return fmt::format("median {:.1f} ms, p5..p95 {:.1f}..{:.1f} ms, worst {:.1f} ms", 1e3 * spread.median,
                       1e3 * spread.p5, 1e3 * spread.p95, 1e3 * spread.worst);
}

// Presses on the challenge's door at random moments, below the level that opens it: each is answered by one sound.
TEST(RealTime, APressIsDatedWhenItCameAndAnsweredAfterOneSteadyDelay) {
    DrivenGame player;
    player.setPref("num_sessions", 3);  // the home screen, not the first tutorial; level 1 is below the challenge's
    player.setPref("auto_preview", 0);  // nothing sounds but the answers
    Json door;
    const Json tree = player.play("until scene Songbook 10; wait 3; tree");
    for (const Json& node : tree["nodes"]) {
        if (node["name"] == "ButtonEnteDisabled") door = node["rect"];
    }
    ASSERT_FALSE(door.is_null()) << tree.dump();
    player.quit();

    const SoundServer server;
    MonitorRecording recording(server);
    Desktop desktop;
    desktop.arguments = {"--verbose"};
    desktop.logsToOutput = true;
    LogLines log(desktop.launch(player, {"PULSE_SERVER=" + server.address(), "ALSOFT_DRIVERS=pulse"}));
    Mouse mouse(desktop);

    std::mt19937 random(19);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto pressDoor = [&] {
        mouse.moveTo(int(between(0.2, 0.8) * double(door[2])) + int(door[0]),
                     int(between(0.2, 0.8) * double(door[3])) + int(door[1]));
        sleepFor(between(0.02, 0.05));
        const Mouse::Sent down = mouse.button(true);
        sleepFor(between(0.03, 0.08));
        return std::pair(down, mouse.button(false));
    };
    using Press = std::pair<Mouse::Sent, Mouse::Sent>;  // down, up
    // The first answer after a release, in real seconds from it; none when nothing was heard within half a second.
    const auto answerTo = [&](double release) -> std::optional<double> {
        for (const double onset : recording.onsets(QUIET_BEFORE, HEARD_LEVEL)) {
            const double after = recording.wallOf(onset) - release;
            if (after >= 0) return after < 0.5 ? std::optional(after) : std::nullopt;
        }
        return std::nullopt;
    };
    // The home screen is up, and done with what it does as it opens, once the door answers soon three times running.
    int soon = 0;
    ASSERT_TRUE(eventually([&] {
        const double release = pressDoor().second.at;
        sleepFor(1);
        const auto answer = answerTo(release);
        soon = answer && *answer < 0.25 ? soon + 1 : 0;
        return soon == 3;
    }));

    constexpr int PRESSES = 32;
    std::vector<Press> sent;
    for (int i = 0; i < PRESSES; ++i) {
        sent.push_back(pressDoor());
        sleepFor(between(0.6, 0.9));
    }
    recording.stop();
    const auto lines = log.all();

    // The game's clock against real time, at every refresh while the presses came.
    std::vector<std::pair<double, double>> refreshes;
    for (const auto& refresh : moments(lines, "refresh")) {
        if (refresh.first >= sent.front().first.at && refresh.first <= sent.back().second.at) {
            refreshes.push_back(refresh);
        }
    }
    ASSERT_GT(refreshes.size(), 100u);
    const Line clock = Line::fit(refreshes);
    std::vector<double> wander;
    for (const auto& [monotonic, game] : refreshes) wander.push_back(game - clock(monotonic));
    const Spread clockWander(wander);
    std::printf("clock less its line: %s, %zu refreshes\n", figures(clockWander).c_str(), refreshes.size());

    // Each press and release as the game dated it, on real time and on its clock, against when it was sent and when
    // the server had had it. A release was had by the server at its date, within the span that the dating is held to.
    std::vector<double> afterSent, beyondHad, onClock, releaseHad;
    for (const bool isPress : {true, false}) {
        const auto stamped = moments(lines, isPress ? "press" : "release");
        for (const auto& [down, up] : sent) {
            const Mouse::Sent& button = isPress ? down : up;
            const auto nearest = std::ranges::min_element(stamped, {}, [&](const std::pair<double, double>& moment) {
                return std::abs(moment.first - button.at);
            });
            ASSERT_NE(nearest, stamped.end());
            const double dated = nearest->first;
            afterSent.push_back(dated - button.at);
            beyondHad.push_back(dated < button.at ? dated - button.at : std::max(0.0, dated - button.hadBy));
            onClock.push_back(nearest->second - clock(button.at));
            if (!isPress) releaseHad.push_back(std::clamp(dated, button.at, button.hadBy));
        }
    }
    const Spread dating(afterSent), datingBeyond(beyondHad), datingOnClock(onClock);
    const double farthest = std::ranges::max(beyondHad, {}, [](double error) { return std::abs(error); });
    std::printf("dated less sent: %s; beyond the server's having it: %s, farthest %.1f ms; on the clock: %s\n",
                figures(dating).c_str(), figures(datingBeyond).c_str(), 1e3 * farthest, figures(datingOnClock).c_str());

    std::vector<double> answers, answersAfterHad;
    std::string unanswered;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto answer = answerTo(sent[i].second.at);
        if (!answer) {
            unanswered += fmt::format(" {:.3f}", sent[i].second.at - sent.front().first.at);
            continue;
        }
        answers.push_back(*answer);
        answersAfterHad.push_back(*answer + sent[i].second.at - releaseHad[i]);
    }
    ASSERT_EQ(unanswered, "") << "presses unanswered, released so many seconds into them";
    const Spread answer(answers), answerAfterHad(answersAfterHad);
    std::printf("press to sound: from the release sent %s; from the server's having it %s\n", figures(answer).c_str(),
                figures(answerAfterHad).c_str());

    EXPECT_LE(std::abs(farthest), DATING_BOUND);
    EXPECT_LE(answerAfterHad.median, ANSWER_BOUND);
    EXPECT_LE(answerAfterHad.p95 - answerAfterHad.p5, ANSWER_SPREAD_BOUND);
    EXPECT_LE(clockWander.p95 - clockWander.p5, CLOCK_SPREAD_BOUND);
}

}  // namespace
