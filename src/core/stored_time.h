// Moments kept in the preferences, as text of the local date and time.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

class StoredTime {
public:
    // Stores the moment that lies so far ahead: by default, now.
    static void stamp(std::string_view key, std::chrono::seconds ahead = {});
    // How long ago the stored moment was; negative while it lies ahead. Nothing when it is absent or unreadable.
    static std::optional<std::chrono::seconds> age(std::string_view key);
    // False when it is absent or unreadable.
    static bool isWithin(std::string_view key, std::chrono::seconds limit);
};
