/*
 * Lets commands see and touch the interface as a player would. tree lists the visible nodes, and
 * tap, hold, drag and wheel turn their arguments into a place on the screen and feed input there,
 * running frames so that the game takes it in. Commands measure y downwards from the top while the
 * engine measures it upwards, so point and tree both convert.
 */
#include <cxxabi.h>

#include <cmath>

#include "driver/commands.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "support/bot.h"
#include "support/finger.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/popup.h"

namespace {

// Commands count pixels from the top left.
Vec2 point(Arguments& arguments) {
    const double x = arguments.number();
    // On a screen 1280 high, a y of 100 becomes 1180.
    return {x, screen::size().y - arguments.number()};
}

Answer tree() {
    Answer nodes = Answer::array();
    for (const VisibleNode& node : visibleInterface()) {
        // The upper edge is the rectangle's largest y: on a screen 1280 high, one from 1100 to
        // 1200 is told as top 80 and height 100.
        const glm::ivec4 rect = glm::round(Vec4(node.rect.min.x, screen::size().y - node.rect.max.y, node.rect.size()));
        nodes.push_back({{"name", node.name},
                         {"text", node.text},
                         {"rect", {rect.x, rect.y, rect.z, rect.w}},
                         {"pressable", node.pressable}});
    }
    return {{"nodes", nodes}};
}

Vec2 target(Arguments& arguments) {
    // Looks ahead on a copy, so the arguments are still whole for either reading. Only two numbers
    // in a row are a point; in "5 +20" the second word is no number because of its plus sign, so 5
    // is taken as a node's path.
    if (Arguments ahead = arguments; ahead.isNumberNext() && (ahead.word(), ahead.isNumberNext())) {
        return point(arguments);
    }
    const std::string path = arguments.word();
    if (const auto found = reach(path)) return *found;
    throw CommandError(path + " is missing, hidden or covered");
}

std::string classNameOf(const Popup& popup) {
    // The demangled name is allocated with malloc, so it has to go back through std::free; the
    // returned string is a copy made before that.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

void describePopups(Answer& state) {
    const CanvasGlobal* canvas = CanvasGlobal::instance.get();
    const Popup* popup = canvas ? canvas->topPopup() : nullptr;
    // The field is there even without a popup, as null, so "until popup null 5" can wait for the
    // last one to close.
    state["popup"] = popup ? Answer(classNameOf(*popup)) : Answer();
    state["busy"] = canvas && canvas->isBusy();
    state["transition"] = canvas && canvas->groupSceneTransition->node().isActive();
}

}  // namespace

void addInterfaceCommands(Driver& driver) {
    // The commands below hold copies of this finger, as the local one is gone when the function
    // returns. Its callback refers to the driver, which owns those commands.
    const Finger finger([&driver] { driver.runFrames(); });
    driver.addState(describePopups);
    driver.addCommand("tree", [](Arguments&) { return tree(); });
    driver.addCommand("tap", [finger, &driver](Arguments& arguments) {
        const Vec2 where = target(arguments);
        if (arguments.isEmpty()) {
            finger.tap(where);
            return Answer();
        }
        // "+MS": the press and the release come that far into the next frame, which runs from the latest one's moment.
        const std::string late = arguments.word();
        // A missing plus sign becomes -1, so that it fails the same check as a negative time.
        const auto milliseconds = late.starts_with('+') ? Arguments(late.substr(1)).number() : -1;
        if (milliseconds < 0) throw CommandError("not a time into the next frame: " + late);
        tapAt(where, frame::moment() + milliseconds / 1000);
        // At 60 frames a second, +10 gives ceil(0.6) + 1 = 2 frames and +20 gives ceil(1.2) + 1 =
        // 3. For +0 the minimum of 1 still leaves a frame for the press.
        driver.runFrames(std::max(1, int(std::ceil(milliseconds / 1000 * frame::RATE))) +
                         1);  // the press, then the release
        return Answer();
    });
    driver.addCommand("hold", [finger](Arguments& arguments) {
        const Vec2 where = target(arguments);
        finger.tap(where, arguments.number());
        return Answer();
    });
    driver.addCommand("drag", [finger](Arguments& arguments) {
        const Vec2 from = point(arguments);
        const Vec2 to = point(arguments);
        finger.drag(from, to, arguments.number());
        return Answer();
    });
    driver.addCommand("wheel", [&driver](Arguments& arguments) {
        // The pointer moves first, so that the wheel turns over the given point in the same frame.
        input::reportMove(point(arguments));
        input::reportWheel(float(arguments.number()));
        driver.runFrames();
        return Answer();
    });
}
