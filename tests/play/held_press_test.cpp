// The real program on a display of the test's own, its button held while another client of the window system takes
// the focus, covers the window or hides it: the press still ends when the button is let go, and the next tap counts.
#include <gtest/gtest.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "support/desktop.h"

// Last, as they bring macros of the window system's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The presses ("P") and releases ("R") that the game logs, as they come.
class ButtonLog {
public:
    explicit ButtonLog(Process& program) : program_(program), reader_([this] { read(); }) {}
    ~ButtonLog() {
        program_.signal(SIGKILL);
        reader_.join();
    }

    size_t size() const { return seen().size(); }
    std::string since(size_t from) const { return seen().substr(std::min(from, size())); }

    /// Waits, a few seconds at most, until that many more have come since `from`.
    std::string awaitSince(size_t from, size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (since(from).size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return since(from);
    }

private:
    std::string seen() const {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

    void read() {
        while (const auto line = program_.readLine()) {
            const bool press = line->find(": press at ") != std::string::npos;
            if (!press && line->find(": release at ") == std::string::npos) continue;
            const std::lock_guard lock(mutex_);
            seen_ += press ? 'P' : 'R';
        }
    }

    Process& program_;
    mutable std::mutex mutex_;
    std::string seen_;
    std::thread reader_;
};

// A connection of its own to the display, as another program on the desktop has.
struct Client {
    explicit Client(const Desktop& desktop) : display(XOpenDisplay(desktop.display().substr(8).c_str())) {
        if (!display) throw std::runtime_error("Can't open " + desktop.display());
    }
    ~Client() { XCloseDisplay(display); }

    void sync() const { XSync(display, False); }

    ::Window window(int x, int y, bool overrideRedirect) const {
        XSetWindowAttributes attributes{};
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask;
        attributes.override_redirect = overrideRedirect;
        return XCreateWindow(display, DefaultRootWindow(display), x, y, 300, 300, 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWEventMask | CWOverrideRedirect, &attributes);
    }

    Display* display;
};

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

TEST(HeldPress, EndsWhenTheButtonIsLetGoWhereverTheReleaseWent) {
    DrivenGame player;
    player.setPref("num_sessions", 3);  // the home screen
    player.setPref("auto_preview", 0);
    Desktop desktop;
    desktop.arguments = {"--verbose"};
    desktop.logsToOutput = true;
    ButtonLog log(desktop.launch(player));
    const Client mouse(desktop), other(desktop);
    const ::Window game = std::stoul(desktop.window());
    int left = 0, top = 0;
    ::Window child = 0;
    XTranslateCoordinates(mouse.display, game, DefaultRootWindow(mouse.display), 0, 0, &left, &top, &child);
    // On the home screen's top, clear of its buttons; and beside the window, over another client's.
    const int inX = left + 360, inY = top + 200, outX = left + 900, outY = top + 200;
    const ::Window aside = other.window(left + 800, top, false);
    const ::Window over = other.window(left + 200, top + 100, true);
    XMapWindow(other.display, aside);
    other.sync();

    const auto moveTo = [&](int x, int y) {
        XTestFakeMotionEvent(mouse.display, -1, x, y, CurrentTime);
        mouse.sync();
    };
    const auto button = [&](bool down) {
        XTestFakeButtonEvent(mouse.display, 1, down, CurrentTime);
        mouse.sync();
    };
    const auto focusGame = [&] {
        XSetInputFocus(mouse.display, game, RevertToParent, CurrentTime);
        mouse.sync();
    };
    // The window takes presses once its first ones are logged.
    focusGame();
    moveTo(inX, inY);
    ASSERT_TRUE(eventually([&] {
        const size_t from = log.size();
        button(true);
        button(false);
        return log.awaitSince(from, 2) == "PR";
    }));

    struct Case {
        const char* name;
        std::function<void()> whileHeld;
        std::function<void()> after;
        bool releaseBeside;
    };
    const std::vector<Case> cases{
        {"another client grabs the pointer",
         [&] {
             XGrabPointer(other.display, DefaultRootWindow(other.display), False, ButtonReleaseMask, GrabModeAsync,
                          GrabModeAsync, None, None, CurrentTime);
             other.sync();
         },
         [&] {
             XUngrabPointer(other.display, CurrentTime);
             other.sync();
         },
         true},
        {"the focus goes to another window",
         [&] {
             XSetInputFocus(other.display, aside, RevertToParent, CurrentTime);
             other.sync();
         },
         focusGame, true},
        {"a window over the game takes the focus",
         [&] {
             XMapRaised(other.display, over);
             XSetInputFocus(other.display, over, RevertToParent, CurrentTime);
             other.sync();
         },
         [&] {
             XUnmapWindow(other.display, over);
             other.sync();
             focusGame();
         },
         false},
        {"the game's window is hidden",
         [&] {
             XUnmapWindow(other.display, game);
             other.sync();
         },
         [&] {
             XMapWindow(other.display, game);
             other.sync();
             sleepFor(0.5);
             focusGame();
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        moveTo(inX, inY);
        size_t from = log.size();
        button(true);
        ASSERT_EQ(log.awaitSince(from, 1), "P");
        test.whileHeld();
        sleepFor(0.4);  // SDL hands on a change of focus a moment later
        if (test.releaseBeside) moveTo(outX, outY);
        button(false);
        EXPECT_EQ(log.awaitSince(from, 2), "PR") << "the press lingers";
        test.after();
        sleepFor(0.4);
        moveTo(inX, inY);
        from = log.size();
        button(true);
        button(false);
        EXPECT_EQ(log.awaitSince(from, 2), "PR") << "the next tap";
    }
}

}  // namespace
