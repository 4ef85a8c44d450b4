// What the player set for the sound library: in its usual configuration files, and in the environment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// The library's usual files that exist here, in the order in which it reads them: a later one overrides an earlier.
// A file named by ALSOFT_CONF comes last.
std::vector<std::filesystem::path> playerConfigurationFiles();

// Whether one of those files sets `key`, in any section.
bool playerSets(std::string_view key);

// The value that those files give `key` in `section` ("general" for the keys before any section), the last one's.
std::optional<std::string> playerSetting(std::string_view section, std::string_view key);

}  // namespace audio
