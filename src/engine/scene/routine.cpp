#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/scene/frame.h"

class RunningRoutine : public Tracked {
public:
    RunningRoutine(const Component& owner, Routine routine)
        : owner(&owner), routine_(std::move(routine)), waiting_(routine_.body_) {}

    void stop() { endLife(); }

    void resume() {
        RunningRoutine* const outer = std::exchange(current, this);
        waiting_.resume();
        current = outer;
        if (routine_.body_.done()) stop();
    }

    void suspend(std::coroutine_handle<> waiting, Wait wait) {
        // Half a millisecond of grace, so that 0.2 s is twelve frames however it was rounded.
        constexpr double GRACE = 0.0005;
        waiting_ = waiting;
        kind_ = wait.kind;
        frameOfWait_ = frame::count();
        dueTime_ = clock() + wait.length - GRACE;
        waitsSincePass_ = endOfFramePasses;
    }

    bool isDue() const {
        if (kind_ == Wait::Kind::EndOfFrame || frame::count() == frameOfWait_) return false;
        return kind_ == Wait::Kind::NextFrame || clock() >= dueTime_;
    }

    bool isDueAtEndOfFrame() const { return kind_ == Wait::Kind::EndOfFrame && waitsSincePass_ < endOfFramePasses; }

    static inline RunningRoutine* current = nullptr;
    static inline int64_t endOfFramePasses = 0;

    const Component* const owner;

private:
    double clock() const { return kind_ == Wait::Kind::Unscaled ? frame::unscaledTime() : frame::time(); }

    Routine routine_;
    std::coroutine_handle<> waiting_;  // the innermost of nested routines
    Wait::Kind kind_ = Wait::Kind::NextFrame;
    int64_t frameOfWait_ = 0;
    int64_t waitsSincePass_ = 0;
    double dueTime_ = 0;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    RunningRoutine::current->suspend(waiting, *this);
}

void RoutineHandle::stop() {
    if (routine_) routine_->stop();
}

namespace routines {
namespace {

std::vector<std::unique_ptr<RunningRoutine>> running;
std::vector<std::unique_ptr<RunningRoutine>> ended;

void resumeEach(bool (RunningRoutine::*isDue)() const) {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& routine = *running[i];
        if (!routine.isDestroyed() && (routine.*isDue)()) routine.resume();
    }
    freeEnded();
}

}  // namespace

RoutineHandle start(const Component& owner, Routine routine) {
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    started.resume();
    return RoutineHandle(started);
}

void stopAllOf(const Component& owner) {
    for (auto& routine : running) {
        if (routine->owner == &owner) routine->stop();
    }
}

void resumeDue() {
    resumeEach(&RunningRoutine::isDue);
}

void resumeAtEndOfFrame() {
    ++RunningRoutine::endOfFramePasses;
    resumeEach(&RunningRoutine::isDueAtEndOfFrame);
}

// A stopped routine may be the one that is executing, so its frame is freed only here, between routines.
// Its locals may start or stop others as they go, which is why it leaves the list first.
void freeEnded() {
    for (auto& routine : running) {
        if (routine->isDestroyed()) ended.push_back(std::move(routine));
    }
    std::erase(running, nullptr);
    ended.clear();
}

}  // namespace routines
