#include "platform/telemetry.h"

#include <fstream>

#include "engine/io/files.h"
#include "engine/scene/calendar.h"
#include "platform/config.h"

namespace {

bool appEventsInitialized = false;

// A line that cannot be written is dropped: nothing in the game waits for one.
void record(std::string_view service, std::string_view name, const json::Object& parameters = {}) {
    if (files::dataFolder().empty()) return;
    json::Object entry = {
        {"time", std::chrono::system_clock::to_time_t(calendar::now())}, {"service", service}, {"name", name}};
    if (!parameters.empty()) entry.emplace_back("parameters", parameters);
    const std::string line = json::write(entry) + '\n';

    const files::Path file = telemetry::file();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > telemetry::MAX_FILE_BYTES) {
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace

std::filesystem::path telemetry::file() {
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
    onAnswer(granted);
}
