#include "engine/scene/rng.h"

#include <random>

namespace rng {
namespace {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void seed(uint64_t seed) {
    generator.seed(seed);
}

int range(int min, int max) {
    if (max <= min) return min;
    return int(min + int64_t(generator() % uint64_t(int64_t(max) - min)));
}

float range(float min, float max) {
    return min + (max - min) * unit();
}

float unit() {
    return float(generator() >> 40) * 0x1p-24f;
}

int sign() {
    return range(0, 2) * 2 - 1;
}

}  // namespace rng
