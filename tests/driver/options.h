// The driver's command line.
#pragma once

#include "app/application.h"

struct DriverOptions {
    LaunchOptions launch;
    double refreshRate = 0;  // none: frames are stepped one by one
};

/// Also sets the seed and the date. Prints the usage and exits on `--help` or a mistake.
DriverOptions applyCommandLine(int argc, char** argv);
