// A device that may be killed at any moment and started again: each of its lives is a process of its own, forked from
// the test before it touched anything of the game, so every life begins as a new process would, from what the last
// one left on disk. What outlives a kill (a backend, a model of what must hold) is a plain record in memory that all
// the lives share with the test.
//
//     Shared<World> world;
//     const std::string failure = liveUntilDone([&] { return playOneLife(*world); });
#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

// What a life says as it ends.
enum class LifeEnd {
    Killed,  // a new life takes over
    Done,
};

// A failure that a life reports to the test, with all that the test should print.
struct LifeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A record that every life reads and writes in place, and the test after them.
template <class T>
class Shared {
    static_assert(std::is_trivially_copyable_v<T>, "it is copied between processes as it is");

public:
    Shared() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        value_ = new (memory) T();
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(value_, sizeof(T)); }

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

// Runs one life after another, each in a new process, until one is done. Empty, or what went wrong: a LifeFailure's
// text, or how a life ended otherwise (a crash, a sanitizer's report, an exception).
std::string liveUntilDone(const std::function<LifeEnd()>& life);
