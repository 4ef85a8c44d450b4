#include "driver/commands.h"
#include "engine/io/input.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"

namespace {

Answer until(Driver& driver, Arguments& arguments) {
    const std::string field = arguments.word();
    const std::string wanted = arguments.word();
    const Answer wantedValue = Answer::parse(wanted, nullptr, false);
    const auto holds = [&] {
        const Answer value = driver.state()[field];
        return value == wanted || value == wantedValue;
    };
    if (driver.runUntil(holds, arguments.number())) return {};
    throw CommandError(fmt::format("{} is {}, not {}", field, driver.state()[field].dump(), wanted));
}

Answer key(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, Key> KEYS{{"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right}};
    const auto found = KEYS.find(arguments.word());
    if (found == KEYS.end()) throw CommandError("the keys are back, left and right");
    input::reportKey(found->second);
    driver.runFrames();
    return {};
}

}  // namespace

void addEngineCommands(Driver& driver) {
    driver.addState([](Answer& state) {
        state["time"] = frame::unscaledTime();
        state["scene"] = scenes::currentName();
        state["quitting"] = loop::isQuitting();
    });
    driver.addCommand("state", [&](Arguments&) { return driver.state(); });
    driver.addCommand("until", [&](Arguments& arguments) { return until(driver, arguments); });
    driver.addCommand("key", [&](Arguments& arguments) { return key(driver, arguments); });
    driver.addCommand("refresh", [&](Arguments& arguments) {
        if (!driver.hasDisplay()) throw CommandError("refresh needs --refresh");
        const int count = arguments.isEmpty() ? 1 : int(arguments.number());
        for (int i = 0; i < count; ++i) driver.refresh([] { loop::runFrame(); }, [&] { driver.window().draw(); });
        return Answer();
    });
    driver.addCommand("wait", [&](Arguments& arguments) {
        driver.run(arguments.number());
        return Answer();
    });
    driver.addCommand("shot", [&](Arguments& arguments) {
        const std::string file = arguments.rest();
        bool saved = false;
        driver.redrawLatestRefresh([&] { saved = driver.window().saveScreenshot(file); });
        if (!saved) throw CommandError("can't write " + file);
        return Answer();
    });
}
