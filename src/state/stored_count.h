// A number that is kept in memory and in the preferences alike.
#pragma once

#include <algorithm>

#include "core/saturating.h"
#include "engine/io/prefs.h"

class StoredCount {
public:
    constexpr StoredCount(const char* key, int initial) : key_(key), initial_(initial), value_(initial) {}

    int value() const { return value_; }
    void load() { value_ = std::max(prefs::getInt(key_, initial_), 0); }  // a damaged count below zero is none
    void add(int amount) { set(saturatingAdd(value_, amount)); }

    void set(int value) {
        value_ = value;
        prefs::setInt(key_, value);
    }

private:
    const char* key_;
    int initial_;
    int value_;
};
