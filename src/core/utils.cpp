/*
 * Static helpers that keep no state and pass most of their work to the engine; folder and file
 * names are resolved against the data folder.
 */
#include "core/utils.h"

#include <charconv>
#include <cmath>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "platform/device_info.h"

std::string Utils::Md5Sum(std::string_view text) {
    return encoding::md5Hex(text);
}

float Utils::stringToFloat(std::string_view value, float defaultValue) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = value.find_first_not_of(blanks);
    if (first == std::string_view::npos) return defaultValue;
    // A character that isn't blank is known to exist, so the search from the end succeeds: " 2.5 "
    // has its first at 1 and its last at 3, which leaves 3 characters.
    value = value.substr(first, value.find_last_not_of(blanks) + 1 - first);
    // from_chars accepts no leading plus, so it is dropped. "+-5" keeps its plus and gives the
    // default instead of -5.
    if (value.starts_with('+') && !value.starts_with("+-")) value.remove_prefix(1);

    float number = 0;
    const char* last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, number);
    // Text left over, as in "2.5x", gives the default, and so do "inf" and "nan", which from_chars
    // itself accepts.
    return error == std::errc{} && end == last && std::isfinite(number) ? number : defaultValue;
}

int Utils::getSDKInt() {
    const int level = deviceInfo::build().apiLevel;
    Log::debug("API LEVEL = {}", level);
    return level;
}

void Utils::ensureFolderExists(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(files::dataFolder() / folder, error);
    // A failure is only logged; the caller isn't told. A folder that already exists is no error.
    if (error) Log::error("Can't create the folder {}: {}", folder, error.message());
}

bool Utils::doesFileExist(const std::string& filename) {
    return files::exists(files::dataFolder() / filename);
}

void Utils::clear(Node& parent, const Node* exclude) {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (size_t i = parent.children().size(); i-- > 0;) {
        if (&parent.child(i) != exclude) parent.child(i).destroy();
    }
}
