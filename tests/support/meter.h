// What a piece of work costs: time and allocations.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

/// How often this thread has called `operator new`.
size_t allocationCount();

/// Measures from its construction.
class Meter {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    size_t allocations() const { return allocationCount() - allocationsBefore_; }

private:
    size_t allocationsBefore_ = allocationCount();
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Percentiles {
    double median = 0;
    double p99 = 0;
    double max = 0;

    static Percentiles of(std::vector<double> samples);
};
