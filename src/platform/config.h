// The optional configuration file: every address, id, key and switch of an installation, by dotted key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace config {

// Reads the given file, or config.json of the user's configuration folder if there is one. Throws
// std::runtime_error with one line that names the file and the cause.
void load(const std::optional<std::filesystem::path>& file = {});

// "backend.url" is the member "url" of the object "backend". A missing or unfit value gives the fallback.
std::string getString(std::string_view key, std::string_view fallback = {});
bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
// The path on the host that the key names; empty when it names none.
std::string getAddress(std::string_view hostKey, std::string_view path);

// Overrides one value for this launch.
void set(std::string_view key, json::Value value);

// The development switch "editor", off by default.
bool isEditor();

}  // namespace config
