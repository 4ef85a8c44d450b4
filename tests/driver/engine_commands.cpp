/*
 * Registers the commands that step the game, wait for a state, send keys and look at the picture.
 * They act through the Driver: waiting commands run its frames, while digest and shot draw the
 * latest refresh again and leave the game's time where it is. A command that can't do its work
 * throws CommandError, which the Driver turns into its answer.
 */
#include <fmt/format.h>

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
    // The wanted word is compared both as text and as JSON, so that 5, true and null match a
    // number, a flag and an empty field. With exceptions turned off, a word that is no JSON, such
    // as a scene's name, gives a discarded value that matches nothing.
    const Answer wantedValue = Answer::parse(wanted, nullptr, false);
    const auto holds = [&] {
        // A field that no describer sets reads as null, so a misspelled name waits out the whole
        // time, unless null is what is wanted.
        const Answer value = driver.state()[field];
        return value == wanted || value == wantedValue;
    };
    if (driver.runUntil(holds, arguments.number())) return {};
    throw CommandError(fmt::format("{} is {}, not {}", field, driver.state()[field].dump(), wanted));
}

// `digest COLS ROWS` parts the latest refresh's picture into a grid and tells a digest of each cell, row by row from
// the top left; `digest X Y W H` tells one of that rectangle, in screen pixels from the top left. Two pictures whose
// cells have the same digests look the same there.
Answer digest(Driver& driver, Arguments& arguments) {
    std::vector<int> numbers;
    while (!arguments.isEmpty()) numbers.push_back(int(arguments.number()));
    if (numbers.size() != 2 && numbers.size() != 4) throw CommandError("digest COLS ROWS, or digest X Y W H");
    Bitmap picture;
    // The picture has to be captured inside the callback, because the refresh's share between two
    // frames is in force only there.
    driver.redrawLatestRefresh([&] { picture = driver.window().capture(); });
    const auto ofRect = [&](int x, int y, int width, int height) {
        uint64_t hash = 14695981039346656037ull;
        // The rectangle is clipped to the picture: X -5 with W 10 covers columns 0 to 4. One that
        // lies wholly outside takes in no pixel and gives the same digest as any other empty one.
        for (int row = std::max(y, 0); row < std::min(y + height, picture.height); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, picture.width); ++column) {
                const Pixel& pixel = picture.at(column, row);
                // The channels go in one after the other, each mixed in before the multiplication,
                // so their order counts. Alpha is left out.
                for (const uint8_t channel : {pixel.r, pixel.g, pixel.b}) hash = (hash ^ channel) * 1099511628211ull;
            }
        }
        return fmt::format("{:016x}", hash);
    };
    Answer cells = Answer::array();
    if (numbers.size() == 4) {
        cells.push_back(ofRect(numbers[0], numbers[1], numbers[2], numbers[3]));
    } else {
        // At least one column and row, as both are divided by below.
        const int columns = std::max(numbers[0], 1), rows = std::max(numbers[1], 1);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Each cell ends where the next begins, so rounding leaves no gap and no overlap:
                // a width of 10 in 3 columns has its edges at 0, 3, 6 and 10, which makes cells 3,
                // 3 and 4 wide.
                const int left = picture.width * column / columns, top = picture.height * row / rows;
                cells.push_back(ofRect(left, top, picture.width * (column + 1) / columns - left,
                                       picture.height * (row + 1) / rows - top));
            }
        }
    }
    return {{"width", picture.width}, {"height", picture.height}, {"cells", cells}};
}

Answer key(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, Key> KEYS{{"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right}};
    const auto found = KEYS.find(arguments.word());
    if (found == KEYS.end()) throw CommandError("the keys are back, left and right");
    input::reportKey(found->second);
    // One frame runs before the answer, so that the game has had its chance to react to the key.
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
        // Passes the bare loop::runFrame, since refresh calls prepareFrame itself;
        // driver.runFrames would let the actors act twice for each frame.
        for (int i = 0; i < count; ++i) driver.refresh([] { loop::runFrame(); }, [&] { driver.window().draw(); });
        return Answer();
    });
    driver.addCommand("wait", [&](Arguments& arguments) {
        driver.run(arguments.number());
        return Answer();
    });
    driver.addCommand("digest", [&](Arguments& arguments) { return digest(driver, arguments); });
    driver.addCommand("shot", [&](Arguments& arguments) {
        // Takes the rest of the line, so a path may contain spaces.
        const std::string file = arguments.rest();
        bool saved = false;
        driver.redrawLatestRefresh([&] { saved = driver.window().saveScreenshot(file); });
        if (!saved) throw CommandError("can't write " + file);
        return Answer();
    });
}
