/*
 * Turns the command line into options, starting from an offscreen window and loopback sound. The
 * size and the date are checked by callbacks during parsing, and the date is set on the calendar
 * right there, while the seed is applied only after the whole line has been read.
 */
#include "driver/options.h"

#include <CLI/CLI.hpp>

#include "engine/scene/calendar.h"
#include "engine/scene/rng.h"

DriverOptions applyCommandLine(int argc, char** argv) {
    DriverOptions driver{.launch = {.window = {.offscreen = true}, .output = audio::Output::Loopback}};
    LaunchOptions& options = driver.launch;
    const auto setSize = [&window = options.window](const std::string& text) {
        const bool read = std::sscanf(text.c_str(), "%5dx%5d", &window.width, &window.height) == 2;
        // Both sides must be read and be at least 1: 720x1280 passes, while 720x0 and a lone 720
        // are refused.
        if (!read || std::min(window.width, window.height) < 1) throw CLI::ValidationError("--size", "not a size");
    };
    const auto setDate = [](const std::string& text) {
        const auto instant = calendar::parseLocal(text);
        if (!instant) throw CLI::ValidationError("--date", "not a date and time");
        calendar::set(*instant);
    };
    // Without `--seed` this value stands, so such runs all start from the same seed.
    uint64_t seed = 1;

    CLI::App command("Plays Zumbrel by commands from standard input, one a line.", "zumbrel-drive");
    command.add_option("--data", options.dataFolder, "The folder of the player's data")->required();
    command.add_option("--config", options.configFile, "The configuration file");
    command.add_option("--seed", seed, "The seed of all random numbers");
    command.add_option_function<std::string>("--size", setSize, "The window, like 720x1280");
    command.add_option_function<std::string>("--date", setDate, "The local time, like 2027-03-01T12:00:00");
    command.add_option("--record", options.recording, "A WAV file for the mix");
    command.add_flag("--verbose", options.verbose, "Log what the game does");
    command.add_option("--refresh", driver.refreshRate, "Be a display of that many refreshes a second, like 144")
        ->check(CLI::Range(1.0, 1000.0));
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for `--help` too; `exit` prints the fitting text and returns 0 for help.
        std::exit(command.exit(error));
    }
    rng::seed(seed);
    return driver;
}
