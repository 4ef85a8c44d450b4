/*
 * Packs each richer type into the integers and texts of the preference store, with every getter
 * undoing what its setter wrote. A 64-bit integer takes two entries under suffixed keys, while an
 * array takes one text whose Base64 block opens with a type byte. The array getters check that
 * byte and the lengths before they trust the contents, and return an empty array when a check
 * fails.
 */
#include "core/prefs_x.h"

#include <string_view>

#include "engine/io/encoding.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"

namespace {

// The first byte of an array's block.
constexpr char INT_ARRAY = 1;
constexpr char STRING_ARRAY = 3;

constexpr size_t INT_BYTES = 4;
constexpr size_t LONGEST_STRING = 255;  // its length has to fit a byte

template <class T>
std::vector<T> corrupt(const std::string& key) {
    Log::error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

bool PrefsX::getBool(const std::string& key, bool defaultValue) {
    return prefs::getInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsX::setBool(const std::string& key, bool value) {
    prefs::setInt(key, value ? 1 : 0);
}

std::int64_t PrefsX::getLong(const std::string& key, std::int64_t defaultValue) {
    // The default is split just as a value is, so two absent halves rebuild it. The unsigned cast
    // keeps a low half with its top bit set from spreading ones over the high half: 3000000000 is
    // stored as -1294967296 and 0, and reads back whole.
    const auto low = std::uint32_t(prefs::getInt(key + "_lowBits", int(defaultValue)));
    const std::int64_t high = prefs::getInt(key + "_highBits", int(defaultValue >> 32));
    return high << 32 | low;
}

void PrefsX::setLong(const std::string& key, std::int64_t value) {
    prefs::setInt(key + "_lowBits", int(value));
    prefs::setInt(key + "_highBits", int(value >> 32));
}

// Base64 of the type byte and each element's length, then "|", then the elements joined.
std::vector<std::string> PrefsX::getStringArray(const std::string& key) {
    if (!prefs::hasKey(key)) return {};
    const std::string entry = prefs::getString(key);
    // Base64 never contains "|", so the first one is the divider even when the elements have bars
    // of their own.
    const size_t bar = entry.find('|');
    if (bar == std::string::npos) return corrupt<std::string>(key);
    const auto block = encoding::fromBase64(entry.substr(0, bar));
    if (!block || block->empty()) return corrupt<std::string>(key);
    if (block->front() != STRING_ARRAY) {
        Log::error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> values;
    std::string_view rest = std::string_view(entry).substr(bar + 1);
    // Lengths are read as unsigned, since one above 127 may be negative as a plain char.
    for (const unsigned char length : block->substr(1)) {
        std::string value = encoding::utf16Prefix(rest, length);
        // The count catches a text that ends too early. The prefix check makes sure that the value
        // is the text's own bytes, as its size is what gets cut from the rest.
        if (encoding::utf16Length(value) != length || !rest.starts_with(value)) return corrupt<std::string>(key);
        rest.remove_prefix(value.size());
        values.push_back(std::move(value));
    }
    return values;
}

bool PrefsX::setStringArray(const std::string& key, const std::vector<std::string>& values) {
    std::string block(1, STRING_ARRAY);
    std::string joined;
    for (const std::string& value : values) {
        const size_t length = encoding::utf16Length(value);
        if (length > LONGEST_STRING) {
            Log::error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        block += char(length);
        joined += value;
    }
    // Reached only when every element fits. {"ab", ""} has the block 3, 2, 0 and is saved as
    // "AwIA|ab".
    prefs::setString(key, encoding::toBase64(block) + "|" + joined);
    return true;
}

// Base64 of the type byte and the elements, little-endian.
std::vector<int> PrefsX::getIntArray(const std::string& key) {
    if (!prefs::hasKey(key)) return {};
    const auto block = encoding::fromBase64(prefs::getString(key));
    // One type byte and four for each element: 1 byte is an empty array and 9 hold two integers,
    // while 0 or 8 are corrupt. An empty block fails here too, before front() is called on it.
    if (!block || block->size() % INT_BYTES != 1) return corrupt<int>(key);
    if (block->front() != INT_ARRAY) {
        Log::error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> values;
    for (size_t start = 1; start < block->size(); start += INT_BYTES) {
        std::uint32_t bits = 0;
        for (size_t i = 0; i < INT_BYTES; ++i) bits |= std::uint32_t(std::uint8_t((*block)[start + i])) << 8 * i;
        values.push_back(int(bits));
    }
    return values;
}

void PrefsX::setIntArray(const std::string& key, const std::vector<int>& values) {
    std::string block(1, INT_ARRAY);
    for (const int value : values) {
        // Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
        for (size_t i = 0; i < INT_BYTES; ++i) block += char(value >> 8 * i);
    }
    prefs::setString(key, encoding::toBase64(block));
}
