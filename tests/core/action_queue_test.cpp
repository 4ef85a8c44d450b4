/*
 * Checks that queued actions run one at a time and that late completions do no harm. The fixture
 * notes each start as a letter and keeps the completion, so a test decides when an action ends.
 */
#include "core/action_queue.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Queue : testing::Test {
    ActionQueue::Action add(char name) {
        return queue.enqueue([this, name](GeneralAction::Completion onComplete) {
            started += name;
            complete[name] = std::move(onComplete);
        });
    }

    ActionQueue queue;
    std::string started;
    std::map<char, GeneralAction::Completion> complete;
};

TEST_F(Queue, RunsOneAtATimeAndChainsActionsThatEndAtOnce) {
    add('a');
    queue.enqueue([this](GeneralAction::Completion onComplete) {
        onComplete();
        started += '!';
    });
    add('b');
    add('c');
    EXPECT_EQ(started, "a");
    complete['a']();
    // Completing a starts the second action, which completes before it writes its mark. That
    // starts b inside the call, so b comes before the "!".
    EXPECT_EQ(started, "ab!");
    // The running b counts along with the waiting c.
    EXPECT_EQ(queue.count(), 2);
}

TEST_F(Queue, IgnoresTheCompletionOfAForgottenAction) {
    const auto running = add('a');
    const auto waiting = add('b');
    add('c');
    add('d');
    queue.remove(waiting);
    queue.remove(running);
    complete['a']();
    // Removing the running a started c. Had a's late completion been taken for c's, d would have
    // started too.
    EXPECT_EQ(started, "ac");
    EXPECT_EQ(queue.count(), 2);

    queue.clear();
    add('e');
    complete['c']();
    EXPECT_EQ(started, "ace");
    EXPECT_EQ(queue.count(), 1);
}

}  // namespace
