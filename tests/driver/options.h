// The driver's command line.
#pragma once

#include "app/application.h"

/// Also sets the seed and the date. Prints the usage and exits on `--help` or a mistake.
LaunchOptions applyCommandLine(int argc, char** argv);
