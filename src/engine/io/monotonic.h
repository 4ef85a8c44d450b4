// The machine's monotonic clock in seconds: the one that the window system's stamps and the sound device's count are
// set against, which neither the calendar nor the time scale moves.
#pragma once

#include <chrono>

inline double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
