/*
 * Turns analytics, app event and push calls into records and appends them to one file. The logging
 * calls go through record, which stamps the time and hands a line to the Writer. The Writer's
 * thread starts with the first line, takes the queue in batches and writes them to disk. All of
 * its state is shared under one mutex, and one condition variable signals both new work and
 * finished batches.
 */
#include "platform/telemetry.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/files.h"
#include "engine/scene/calendar.h"
#include "platform/config.h"

namespace {

// Only isInitialized reads this; logging an event does not depend on it.
bool appEventsInitialized = false;

// The disk is slow and a frame is short, so lines are written by a thread of their own, in the order they came.
class Writer {
public:
    struct Line {
        files::Path file;
        json::Object entry;
    };

    // The thread writes what is still queued before it ends, so the join may wait for the disk.
    // Without a single line added there is no thread to join.
    ~Writer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void add(Line line) {
        {
            const std::scoped_lock lock(mutex_);
            lines_.push_back(std::move(line));
            // Started under the lock, so two callers cannot both start it.
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        // Wakes everyone, because the writing thread and callers of flush() wait on the same
        // condition variable.
        changed_.notify_all();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: run() empties it before the batch is written, and writing_
        // covers that gap.
        changed_.wait(lock, [this] { return lines_.empty() && !writing_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
            // With an empty queue the wait ends only on stopping_, so queued lines are written
            // before the thread leaves.
            if (lines_.empty()) return;
            // Taking the whole queue lets add() go on while the disk is busy. writing_ is set
            // under the same lock, so flush() cannot slip in between the two.
            std::vector<Line> taken = std::exchange(lines_, {});
            writing_ = true;
            lock.unlock();
            for (const Line& line : taken) append(line);
            lock.lock();
            writing_ = false;
            changed_.notify_all();
        }
    }

    // A line that cannot be written is dropped: nothing in the game waits for one.
    static void append(const Line& line) {
        const std::string text = json::write(line.entry) + '\n';
        std::error_code error;
        const auto size = std::filesystem::file_size(line.file, error);
        // A file that does not exist yet sets the error, skips this test and is created by the
        // append. With the cap of 524288 bytes, a file of 524200 still takes a line of 88 bytes,
        // but one of 89 moves it aside first.
        if (!error && size + text.size() > telemetry::MAX_FILE_BYTES) {
            std::filesystem::rename(line.file, line.file.string() + ".old", error);
            // If the full file cannot be moved, the line is given up rather than letting the file
            // grow past the cap.
            if (error) return;
        }
        std::ofstream(line.file, std::ios::app) << text;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Line> lines_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer writer;

void record(std::string_view service, std::string_view name, const json::Object& parameters = {}) {
    // Without a data folder there is nowhere to write, so nothing is recorded.
    if (files::dataFolder().empty()) return;
    json::Object entry = {
        {"time", std::chrono::system_clock::to_time_t(calendar::now())}, {"service", service}, {"name", name}};
    if (!parameters.empty()) entry.emplace_back("parameters", parameters);
    writer.add({files::dataFolder() / "analytics.jsonl", std::move(entry)});
}

}  // namespace

void telemetry::flush() {
    writer.flush();
}

std::filesystem::path telemetry::file() {
    flush();
    return files::dataFolder() / "analytics.jsonl";
}

void analytics::logEvent(std::string_view name, const json::Object& parameters) {
    record("analytics", name, parameters);
}

void analytics::setUserProperty(std::string_view name, std::string_view value) {
    record("userProperty", name, {{"value", value}});
}

void appEvents::initialize() {
    appEventsInitialized = true;
}

bool appEvents::isInitialized() {
    return appEventsInitialized;
}

void appEvents::activateApp() {
    logEvent("activate_app", {});
}

void appEvents::logEvent(std::string_view name, const json::Object& parameters) {
    record("appEvents", name, parameters);
}

void push::start(std::string_view appId, const Settings& settings) {
    record("push", "start",
           {{"appId", appId},
            {"verboseLog", settings.verboseLog},
            {"alerts", settings.alerts},
            {"autoPrompt", settings.autoPrompt},
            {"openLinksInApp", settings.openLinksInApp},
            {"notifyInForeground", settings.notifyInForeground}});
}

void push::requestPermission(const std::function<void(bool)>& onAnswer) {
    const bool granted = config::getBool("push.allowed");
    record("push", "permission", {{"granted", granted}});
    // The answer is given before this function returns.
    onAnswer(granted);
}
