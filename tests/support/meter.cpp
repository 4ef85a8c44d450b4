/*
 * Counts allocations by replacing the global `operator new`, with a counter for each thread, and
 * picks percentiles out of samples.
 */
#include "support/meter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t allocationCount() {
    return allocations;
}

Percentiles Percentiles::of(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // These are indices into the sorted samples: 200 of them give 100, 197 and 199, a single one
    // gives 0 three times.
    return {samples[samples.size() / 2], samples[(samples.size() - 1) * 99 / 100], samples.back()};
}

// The sanitizer needs its own operators, so nothing is counted under it.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would pass here for memory having run out.
    if (void* block = std::malloc(std::max<size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

#endif
