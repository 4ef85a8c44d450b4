// The platforms from the one that the character is on to the last one laid, in the order it will meet them.
#pragma once

#include <deque>
#include <optional>

#include "gameplay/track/platform_data.h"

class VirtualPlatform;

/// The facts of one laying. They stay true while the platform itself flies in, sinks or goes back to its pool.
struct LaidPlatform {
    VirtualPlatform* platform = nullptr;
    PlatformData data;
    std::optional<Vec3> perfectPoint;  // none on a rapid rush segment
    float endZ = 0;                    // of a rush segment
    bool isRapid = false;
};

class LaidTrack {
public:
    /// Each is null when that platform is not laid.
    const LaidPlatform* current() const { return ahead(0); }
    const LaidPlatform* next() const { return ahead(1); }
    const LaidPlatform* last() const { return platforms_.empty() ? nullptr : &platforms_.back(); }

    void append(const LaidPlatform& platform) { platforms_.push_back(platform); }
    void clear() { platforms_.clear(); }

    /// Makes the next platform the current one; false, with nothing changed, when there is none.
    bool moveOn() {
        if (!next()) return false;
        platforms_.pop_front();
        return true;
    }

private:
    const LaidPlatform* ahead(size_t count) const { return count < platforms_.size() ? &platforms_[count] : nullptr; }

    std::deque<LaidPlatform> platforms_;
};
