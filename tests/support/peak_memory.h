// The most memory that a process has held.
#pragma once

#include <fmt/format.h>
#include <sys/types.h>

#include <fstream>
#include <string>

inline double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}
