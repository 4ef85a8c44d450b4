/*
 * Keeps one JSON value in memory and answers dotted keys from it. `load` replaces it as a whole,
 * `set` rebuilds it with one value changed, and the typed getters share one lookup with a
 * fallback. After a failed load the lookups give their fallbacks until `set` adds something.
 */
#include "platform/config.h"

#include <stdexcept>

#include "engine/io/files.h"
#include "engine/io/log.h"

namespace config {
namespace {

// Far more than every address and key of an installation takes.
constexpr std::size_t LARGEST_FILE = 256 * 1024;

json::Value root;

const json::Value& find(const json::Value& object, std::string_view key) {
    const auto dot = key.find('.');
    return dot == key.npos ? object[key] : find(object[key.substr(0, dot)], key.substr(dot + 1));
}

// Works on copies, from the inside out: for "backend.url" it copies "backend", sets "url" there
// and puts the result into a copy of the root, so the neighbouring members stay.
json::Value with(json::Value object, std::string_view key, json::Value value) {
    const auto dot = key.find('.');
    const std::string_view name = key.substr(0, dot);
    object.set(name, dot == key.npos ? std::move(value) : with(object[name], key.substr(dot + 1), std::move(value)));
    return object;
}

template <class T>
T get(std::string_view key, T fallback) {
    const json::Value& value = find(root, key);
    const auto read = json::fromValue<T>(value);
    // A missing value falls back silently; one that is there but does not convert is worth a
    // warning.
    if (!read && !value.isNull()) Log::warn("The configuration's \"{}\" has the wrong type and is ignored", key);
    return read.value_or(fallback);
}

}  // namespace

void load(const std::optional<std::filesystem::path>& file) {
    root = {};
    const files::Path path = file.value_or(files::defaultConfigFolder() / "config.json");
    // Only the default file may be absent. A file that was asked for goes on to the read, even if
    // it does not exist.
    if (!file && !files::exists(path)) return;

    const auto failure = [&](const std::string& cause) {
        return std::runtime_error("Cannot read the configuration " + path.string() + ": " + cause);
    };
    std::string text;
    try {
        text = files::readSmallFile(path, LARGEST_FILE);
    } catch (const std::runtime_error& error) {
        throw failure(error.what());
    }
    auto parsed = json::parse(text);
    if (!parsed) throw failure("not valid JSON");
    if (!parsed->isObject()) throw failure("not a JSON object");
    root = std::move(*parsed);
}

std::string getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

bool getBool(std::string_view key, bool fallback) {
    return get(key, fallback);
}

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

std::string getAddress(std::string_view hostKey, std::string_view path) {
    std::string address = getString(hostKey);
    // An unset host stays empty instead of becoming a bare path. No slash is put between the two
    // parts.
    if (!address.empty()) address += path;
    return address;
}

void set(std::string_view key, json::Value value) {
    root = with(root, key, std::move(value));
}

bool isEditor() {
    return getBool("editor");
}

}  // namespace config
