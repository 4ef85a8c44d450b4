#include "platform/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace {

std::function<FileDialog::Answer()> currentStandIn;

}  // namespace

void FileDialog::setStandIn(std::function<Answer()> standIn) {
    currentStandIn = std::move(standIn);
}

FileDialog::FileDialog(const std::string& title) {
    if (currentStandIn) {
        answer_ = currentStandIn();
    } else if (!start(title)) {
        answer_ = Answer{.wasShown = false};
    }
}

FileDialog::~FileDialog() {
    // Only an unanswered dialog still has a process. A reaped process id may already belong to
    // another program, so it must not be signalled.
    if (!answer_) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

bool FileDialog::start(const std::string& title) {
    int ends[2];
    // Close-on-exec keeps both ends out of the child; the copy that `adddup2` makes as its
    // standard output does not inherit the flag.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    output_ = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string titleOption = "--title=" + title;
    const char* words[] = {"zenity", "--file-selection", "--file-filter=MP3 | *.mp3 *.MP3", titleOption.c_str(),
                           nullptr};
    const int error = posix_spawnp(&process_, words[0], &actions, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's writing end closed, reading after the child's exit meets the end of the
    // output.
    close(ends[1]);
    return error == 0;
}

const std::optional<FileDialog::Answer>& FileDialog::poll() {
    int status = 0;
    if (answer_ || waitpid(process_, &status, WNOHANG) == 0) return answer_;

    // All it prints is the chosen path and a line break.
    char line[PATH_MAX + 1];
    const ssize_t length = read(output_, line, sizeof line);
    const bool wasCancelled = WIFEXITED(status) && WEXITSTATUS(status) <= 1;  // anything else is a breakdown
    // The line break is cut off: "/m/a.mp3" and its break are 9 bytes, of which 8 are kept. A
    // length of 1 or less means no path, and the exit status then tells a cancelled dialog from a
    // broken one.
    answer_ = length > 1 ? Answer{std::string(line, length - 1)} : Answer{.wasShown = wasCancelled};
    return answer_;
}
