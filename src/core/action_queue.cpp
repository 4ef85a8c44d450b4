/*
 * Keeps the running action at the front of the list; its completion removes it and starts the
 * next.
 */
#include "core/action_queue.h"

#include <algorithm>
#include <utility>

DelegateAction& DelegateAction::delegateStart(DLG_Start doStart) {
    doStart_ = std::move(doStart);
    return *this;
}

void DelegateAction::start(Completion onComplete) {
    doStart_(std::move(onComplete));
}

void ActionQueue::enqueue(Action action) {
    actions_.push_back(std::move(action));
    // A size of 1 means the queue was idle. Otherwise the completion of the running action leads
    // to this one.
    if (actions_.size() == 1) startOldest();
}

ActionQueue::Action ActionQueue::enqueue(DelegateAction::DLG_Start doStart) {
    auto action = std::make_shared<DelegateAction>();
    action->delegateStart(std::move(doStart));
    enqueue(action);
    return action;
}

void ActionQueue::remove(const Action& action) {
    const auto place = std::ranges::find(actions_, action);
    if (place == actions_.end()) return;
    const bool wasRunning = place == actions_.begin();
    actions_.erase(place);
    if (wasRunning) startOldest();
}

void ActionQueue::clear() {
    actions_.clear();
}

void ActionQueue::startOldest() {
    if (actions_.empty()) return;
    const Action running = actions_.front();  // keeps it alive if it completes inside its own start
    // If turn 1 is removed while running, the next action gets turn 2, and a late completion
    // carrying 1 is ignored.
    running->start([this, turn = ++turn_] { onActionCompleted(turn); });
}

void ActionQueue::onActionCompleted(unsigned turn) {
    // After clear() the turn can still match, so the empty check is needed too.
    if (turn != turn_ || actions_.empty()) return;
    actions_.pop_front();
    startOldest();
}
