// Another program, spoken to by lines. It is killed if the test ends or dies first.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A program that the build put beside this one.
std::filesystem::path builtProgram(const std::string& name);

class Process {
public:
    /// `environment` holds "NAME=value" entries to add.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line);
    /// From its standard output; nothing once that has ended.
    std::optional<std::string> readLine();
    /// What its standard output holds so far, up to the size of `into`, waiting for at least a byte; 0 once it has
    /// ended. Not for a program that is also read by lines.
    std::size_t read(std::span<char> into);
    void signal(int number);
    /// Ends its input and waits for it. Gives its status, or 128 plus the signal that ended it.
    int finish();

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    std::FILE* channel_ = nullptr;
    std::optional<int> status_;
};
