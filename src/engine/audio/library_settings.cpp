/*
 * Reads "key = value" text files line by line and hands each pair to a callback, which either
 * notes that a name occurs or keeps the latest matching value. Both queries list the files and
 * read them again on every call, so a change to a file shows at the next one. A file that can't be
 * opened gives no lines and counts as empty.
 */
#include "engine/audio/library_settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace audio {
namespace {

std::string_view trimmed(std::string_view text) {
    // Blank text must return early: `substr` throws when it starts at `npos`.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Each key of a file with its section and value, in order: `visit(section, key, value)`.
template <typename Visit>
void readFile(const std::filesystem::path& file, Visit visit) {
    std::ifstream in(file);
    std::string section = "general";
    for (std::string line; std::getline(in, line);) {
        // A '#' ends the text even inside a value: "a = b#c" gives "b".
        const std::string_view text = trimmed(std::string_view(line).substr(0, line.find('#')));
        if (text.starts_with('[') && text.ends_with(']')) {
            section = trimmed(text.substr(1, text.size() - 2));
            continue;
        }
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        // These views point into `line` and `section`, so a visitor must copy what it keeps.
        visit(std::string_view(section), trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)));
    }
}

}  // namespace

std::vector<std::filesystem::path> playerConfigurationFiles() {
    using Path = std::filesystem::path;
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* named = std::getenv("ALSOFT_CONF");
    const Path homeFolder = home ? home : "";
    std::vector<Path> files{
        "/etc/xdg/alsoft.conf",
        "/etc/openal/alsoft.conf",
        homeFolder / ".alsoftrc",
        (config && *config == '/' ? Path(config) : homeFolder / ".config") / "alsoft.conf",
    };
    if (named && *named) files.emplace_back(named);
    // Without HOME, ".alsoftrc" stays relative and is dropped here, not looked up in the working
    // directory. The `error` overload makes an unreadable path count as absent instead of
    // throwing.
    std::erase_if(files, [](const Path& file) {
        std::error_code error;
        return !file.is_absolute() || !std::filesystem::is_regular_file(file, error);
    });
    return files;
}

bool playerSets(std::string_view key) {
    return std::ranges::any_of(playerConfigurationFiles(), [&](const std::filesystem::path& file) {
        bool sets = false;
        readFile(file, [&](std::string_view, std::string_view each, std::string_view) { sets = sets || each == key; });
        return sets;
    });
}

std::optional<std::string> playerSetting(std::string_view section, std::string_view key) {
    std::optional<std::string> value;
    for (const auto& file : playerConfigurationFiles()) {
        readFile(file, [&](std::string_view inSection, std::string_view each, std::string_view given) {
            if (inSection == section && each == key) value = std::string(given);
        });
    }
    return value;
}

}  // namespace audio
