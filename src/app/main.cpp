/*
 * Turns the command line into launch options, opens the application and runs its loop until it
 * ends. Whatever is thrown on the way becomes one logged line and exit status 1.
 */
#include <CLI/CLI.hpp>

#include <exception>
#include <new>
#include <stdexcept>

#include "app/application.h"
#include "engine/io/log.h"
#include "engine/loop.h"
#include "platform/links.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App command("Zumbrel: roll a planet along the beats of a song.", "zumbrel");
    command.set_version_flag("--version", "Zumbrel " ZUMBREL_VERSION);
    command.add_option("--data", options.dataFolder, "The folder of the player's data")->type_name("DIR");
    command.add_option("--config", options.configFile, "The configuration file")->type_name("FILE");
    command.add_flag("--verbose", options.verbose, "Log what the game does");
    // The macro returns from main by itself on a bad argument, and also after --help or --version,
    // so nothing has been opened by then.
    CLI11_PARSE(command, argc, argv);

    try {
        links::setOpener(links::openOnDesktop);
        // Lives inside the try block, so an error in the loop runs its destructor before a handler
        // logs.
        Application application(options);
        loop::run(application.window());
    } catch (const std::runtime_error& error) {
        Log::error("{}", error.what());  // already one line for the player
        return 1;
    } catch (const std::bad_alloc&) {
        Log::error("The game stopped: there was not enough memory");
        return 1;
    } catch (const std::exception& error) {
        // Must stay below the two handlers above, whose types derive from this one.
        Log::error("The game stopped on an error: {}", error.what());
        return 1;
    } catch (...) {
        Log::error("The game stopped on an error of an unknown kind");
        return 1;
    }
}
