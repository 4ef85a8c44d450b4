// A benchmark is a GoogleTest case that reports figures and judges none. `tools/bench` runs them all into one table.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string_view>

#include "support/meter.h"

/// `budget` is the most that the figure should be.
inline void report(std::string_view figure, double value, std::string_view unit, double budget) {
    fmt::print("figure\t{}\t{:.3f}\t{:g}\t{}\n", figure, value, budget, unit);
}
