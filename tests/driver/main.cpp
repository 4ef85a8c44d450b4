/*
 * Runs the game under a driver that takes one command a line from standard input and prints one
 * JSON answer a line until the input ends. The commands are registered before the first line is
 * read. The exit code is 0 if every answer had `ok` true, 1 if one did not, and 2 if a runtime
 * error escaped.
 */
#include <iostream>

#include "driver/commands.h"
#include "driver/options.h"
#include "engine/io/log.h"

namespace {

bool answerAll(Driver& driver) {
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (Arguments(line).isEmpty()) continue;
        const Answer answer = driver.execute(line);
        allOk &= answer["ok"] == true;
        // Text that is not valid UTF-8 is replaced, where the default handler would throw. `endl`
        // flushes, so a program waiting on the other end of a pipe gets the answer at once.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const DriverOptions options = applyCommandLine(argc, argv);
        Application application(options.launch);
        Driver driver(application.window());
        driver.setRefreshRate(options.refreshRate);
        addEngineCommands(driver);
        addInterfaceCommands(driver);
        addPlayerState(driver);
        addMeasureCommand(driver);
        addOnlineCommands(driver);
        addPlatformCommands(driver);
        addRunCommands(driver);
        addSongCommands(driver);
        addShowcaseCommands(driver);
        return answerAll(driver) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        Log::error("{}", error.what());
        return 2;
    }
}
