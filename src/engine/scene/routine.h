// Sequences in time, written top to bottom as coroutines and started with `Component::startRoutine`.
// Pass arguments by value, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/scene/ref.h"

class Component;

/// What a routine waits for with `co_await`. Every wait lasts at least until the next frame, except `endOfFrame`.
struct Wait {
    enum class Kind { NextFrame, GameTime, Unscaled, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float length = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

constexpr Wait nextFrame() {
    return {};
}

constexpr Wait seconds(float length) {
    return {Wait::Kind::GameTime, length};
}

/// Ignores the time scale.
constexpr Wait unscaledSeconds(float length) {
    return {Wait::Kind::Unscaled, length};
}

constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A routine that has not been started. Awaiting one runs it to its end as a part of the awaiting routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : body_(std::exchange(other.body_, {})) {}
    ~Routine() {
        if (body_) body_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        body_.promise().caller = caller;
        return body_;
    }
    void await_resume() const noexcept {}

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> body) : body_(body) {}

    std::coroutine_handle<promise_type> body_;
};

class RunningRoutine;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    bool isRunning() const { return bool(routine_); }
    /// A routine that stops itself goes on to its next wait.
    void stop();

private:
    Ref<RunningRoutine> routine_;
};

/// The scheduler, for `Component` and the loop.
namespace routines {

RoutineHandle start(const Component& owner, Routine routine);
void stopAllOf(const Component& owner);
void resumeDue();
void resumeAtEndOfFrame();
/// Frees the routines that were stopped, so that their locals go before their owners do.
void freeEnded();

}  // namespace routines
