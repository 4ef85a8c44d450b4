// What a test has sent to analytics so far.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "platform/telemetry.h"

// One entry an event: its name, and its parameters as JSON.
inline std::vector<std::string> recordedEvents(std::string_view service = "analytics") {
    std::vector<std::string> events;
    std::istringstream lines(files::read(telemetry::file()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const json::Value entry = json::parse(line).value();
        if (entry["service"] != service) continue;
        events.push_back(*entry["name"].toString() + " " + entry["parameters"].dump());
    }
    return events;
}
