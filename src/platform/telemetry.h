// Analytics, app events and push start-up, written as JSON lines to a size-capped file of the data folder. Nothing
// leaves the machine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/io/json.h"

namespace telemetry {

// A full file takes the place of the one older file that is kept.
inline constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;
/// Lines are written away from the frames; this waits until every one recorded so far is in the file.
void flush();
/// Where the lines are, with every one recorded so far in it.
std::filesystem::path file();

}  // namespace telemetry

// The hosted analytics service.
namespace analytics {

inline constexpr std::string_view EVENT_SHARE = "share";
inline constexpr std::string_view EVENT_TUTORIAL_BEGIN = "tutorial_begin";
inline constexpr std::string_view EVENT_TUTORIAL_COMPLETE = "tutorial_complete";
inline constexpr std::string_view EVENT_LOGIN = "login";
inline constexpr std::string_view EVENT_LEVEL_UP = "level_up";

void logEvent(std::string_view name, const json::Object& parameters);
void setUserProperty(std::string_view name, std::string_view value);

}  // namespace analytics

// The social network kit's log of app events.
namespace appEvents {

void initialize();
bool isInitialized();
void activateApp();
void logEvent(std::string_view name, const json::Object& parameters);

}  // namespace appEvents

namespace push {

struct Settings {
    bool verboseLog = false;
    bool alerts = true;
    bool autoPrompt = true;
    bool openLinksInApp = true;
    bool notifyInForeground = false;
};

void start(std::string_view appId, const Settings& settings);

// A desktop has no notifications to allow, so the answer is the configuration's "push.allowed", false by default.
void requestPermission(const std::function<void(bool granted)>& onAnswer);

}  // namespace push
