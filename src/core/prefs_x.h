// Switches, 64-bit integers and arrays, encoded as the integers and texts that the preference store holds.
// A corrupt entry is logged and reads as empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PrefsX {
public:
    // Stored as 1 or 0, and on only when equal to 1.
    static bool getBool(const std::string& key, bool defaultValue = false);
    static void setBool(const std::string& key, bool value);

    static std::int64_t getLong(const std::string& key, std::int64_t defaultValue = 0);
    static void setLong(const std::string& key, std::int64_t value);

    static std::vector<std::string> getStringArray(const std::string& key);
    // False, with the old value kept, when an element has more than 255 UTF-16 code units.
    static bool setStringArray(const std::string& key, const std::vector<std::string>& values);

    static std::vector<int> getIntArray(const std::string& key);
    static void setIntArray(const std::string& key, const std::vector<int>& values);
};
