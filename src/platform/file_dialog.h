// The desktop's dialog for choosing an MP3 file. It is a process of its own, so the game goes on meanwhile.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class FileDialog {
public:
    struct Answer {
        std::filesystem::path file{};  // empty when the player chose none
        bool wasShown = true;
    };

    // From now on no dialog is shown, and this gives the answers.
    static void setStandIn(std::function<Answer()> standIn);

    explicit FileDialog(const std::string& title);
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    ~FileDialog();  // closes it

    // Nothing while the dialog is open.
    const std::optional<Answer>& poll();

private:
    bool start(const std::string& title);

    pid_t process_ = 0;
    int output_ = -1;
    std::optional<Answer> answer_;
};
