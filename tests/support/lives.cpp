#include "support/lives.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int DONE = 0;
constexpr int KILLED = 3;
constexpr int FAILED = 4;

// The text of a failure, for the test to read after the life has gone.
struct FailureText {
    char text[64 << 10];
};

[[noreturn]] void live(const std::function<LifeEnd()>& life, FailureText& failure) {
    int status = FAILED;
    try {
        status = life() == LifeEnd::Done ? DONE : KILLED;
    } catch (const std::exception& error) {
        std::snprintf(failure.text, sizeof failure.text, "%s", error.what());
    }
    std::fflush(nullptr);
    // Not exit: nothing of the process may be tidied up, saved or checked for leaks, as with a kill.
    _exit(status);
}

}  // namespace

std::string liveUntilDone(const std::function<LifeEnd()>& life) {
    Shared<FailureText> failure;
    std::fflush(nullptr);
    for (;;) {
        const pid_t pid = fork();
        if (pid < 0) return "cannot fork";
        if (pid == 0) live(life, *failure);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return "lost a life";
        if (WIFEXITED(status) && WEXITSTATUS(status) == KILLED) continue;
        if (WIFEXITED(status) && WEXITSTATUS(status) == DONE) return "";
        if (WIFEXITED(status) && WEXITSTATUS(status) == FAILED) return failure->text;
        if (WIFSIGNALED(status)) return "a life ended by signal " + std::to_string(WTERMSIG(status));
        return "a life ended with status " + std::to_string(WEXITSTATUS(status));
    }
}
