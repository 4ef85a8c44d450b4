/*
 * Runs a command as a child through `env`, with one end of a socket pair as both its input and
 * output. The parent keeps the other end: lines are read through a stdio buffer, while writes and
 * raw reads go straight to the descriptor. The child is waited for once; its status is then kept,
 * and no more signals are sent, since its id may by then belong to another process.
 */
#include "support/process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    return pointers;
}

}  // namespace

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments = pointersTo(words);
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of programs started later, which would otherwise hold the
    // channel open. The copies that dup2 makes lack the flag and survive.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("Can't start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // While the parent held this end too, reading would never come to an end after the child's
    // exit.
    close(ends[1]);
    channel_ = fdopen(ends[0], "r");
}

Process::~Process() {
    signal(SIGKILL);
    finish();
    std::fclose(channel_);
}

void Process::writeLine(const std::string& line) {
    const std::string whole = line + '\n';
    // Without the flag, writing to a child that has gone would raise SIGPIPE and end the test.
    send(fileno(channel_), whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(channel_)) != '\n';) {
        if (letter == EOF) return std::nullopt;
        line += char(letter);
    }
    return line;
}

std::size_t Process::read(std::span<char> into) {
    for (;;) {
        const ssize_t count = ::read(fileno(channel_), into.data(), into.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) return 0;
    }
}

void Process::signal(int number) {
    if (!status_) kill(id_, number);
}

int Process::finish() {
    if (!status_) {
        // Closes one direction only: the child sees the end of its input, and its remaining output
        // can still be read.
        shutdown(fileno(channel_), SHUT_WR);
        int status = 0;
        waitpid(id_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}
