// Runs asynchronous actions one at a time, oldest first.
#pragma once

#include <deque>
#include <functional>
#include <memory>

class GeneralAction {
public:
    using Completion = std::function<void()>;

    virtual ~GeneralAction() = default;

    // Must call onComplete once, whether the action succeeds or not; it may do so before it returns.
    virtual void start(Completion onComplete) = 0;
};

class DelegateAction : public GeneralAction {
public:
    using DLG_Start = std::function<void(Completion onComplete)>;

    DelegateAction& delegateStart(DLG_Start doStart);
    void start(Completion onComplete) override;

private:
    DLG_Start doStart_;
};

// A queue must outlive the completions it hands out.
class ActionQueue {
public:
    using Action = std::shared_ptr<GeneralAction>;

    void enqueue(Action action);
    // Wraps the function in a DelegateAction, and returns that for `remove`.
    Action enqueue(DelegateAction::DLG_Start doStart);

    // The running action counts; 0 means idle.
    int count() const { return static_cast<int>(actions_.size()); }

    // A running action is not stopped by these two, only forgotten: its completion then changes nothing.
    void remove(const Action& action);
    void clear();

private:
    void startOldest();
    void onActionCompleted(unsigned turn);

    std::deque<Action> actions_;  // the first one is running
    unsigned turn_ = 0;           // counts starts, so that a completion can be matched to its own
};
