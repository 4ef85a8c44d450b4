// The platforms from the one that the character is on to the last one laid, in the order it will meet them, and where
// the runner and the laying stand among the laps: the one source of a rolling run's lap and note.
#pragma once

#include <deque>
#include <optional>
#include <utility>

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
    static constexpr float INIT_COMPLETION_GATE_POS_Z = -100;

    /// Which lap the platforms now being laid are of. From the laying of a lap's wrap until the runner enters that
    /// wrap's gate, they are of the next lap, the point where its music is due is known, and no other wrap is laid.
    enum class Laying { ThisLap, NextLap };

    /// Each is null when that platform is not laid.
    const LaidPlatform* current() const { return ahead(0); }
    const LaidPlatform* next() const { return ahead(1); }
    const LaidPlatform* last() const { return platforms_.empty() ? nullptr : &platforms_.back(); }

    /// The last laid perfect point (of a rush segment, its far end), from which the next platform is measured. Sums of
    /// many small steps are doubles: in single precision a long run would drift from its music.
    glm::dvec3 end() const { return end_; }
    Laying laying() const { return startMusicPositionOnNewLap_ ? Laying::NextLap : Laying::ThisLap; }
    bool isNextLapLaid() const { return laying() == Laying::NextLap; }
    /// Where the next lap's music is due; known only while the next lap is laid.
    std::optional<Vec3> startMusicPositionOnNewLap() const { return startMusicPositionOnNewLap_; }
    /// Of the platform that carries the latest gate since the track was cleared.
    float completionGatePosZ() const { return completionGatePosZ_; }
    /// Tells the platforms of this track from those of one that was cleared.
    int serial() const { return serial_; }
    /// The lap being played: it goes up as the runner enters the gate of a wrap.
    int lap() const { return lap_; }
    /// The note of the platform that the character is on. A track that is cleared is laid again from there.
    int note() const { return note_; }

    /// A run's start: lap 1, from note 0.
    void startOver() {
        lap_ = 1;
        note_ = 0;
    }
    /// Takes every platform away; the next is laid from `end`, as of the lap being played.
    void clear(glm::dvec3 end) {
        platforms_.clear();
        end_ = end;
        startMusicPositionOnNewLap_.reset();
        completionGatePosZ_ = INIT_COMPLETION_GATE_POS_Z;
        ++serial_;
    }
    /// The next platform's perfect point lies `step` beyond the last.
    void extend(Vec3 step) { end_ += step; }
    void append(const LaidPlatform& platform) { platforms_.push_back(platform); }
    /// The wrap is being laid, while this lap's are: what follows is of the next lap.
    void beginNextLap(Vec3 startMusicPositionOnNewLap) { startMusicPositionOnNewLap_ = startMusicPositionOnNewLap; }
    void placeCompletionGate(float platformZ) { completionGatePosZ_ = platformZ; }
    /// At the gate of the wrap, while the next lap is laid: the runner's lap is the one being laid again. Returns where
    /// its music is due; none, with nothing changed, when the next lap is not laid.
    std::optional<Vec3> enterNextLap() {
        if (startMusicPositionOnNewLap_) ++lap_;
        return std::exchange(startMusicPositionOnNewLap_, std::nullopt);
    }

    /// Makes the next platform the current one; false, with nothing changed, when there is none.
    bool moveOn() {
        if (!next()) return false;
        platforms_.pop_front();
        note_ = platforms_.front().data.noteIndex;
        return true;
    }

private:
    const LaidPlatform* ahead(size_t count) const { return count < platforms_.size() ? &platforms_[count] : nullptr; }

    std::deque<LaidPlatform> platforms_;
    glm::dvec3 end_{0};
    std::optional<Vec3> startMusicPositionOnNewLap_;  // while the next lap is laid
    float completionGatePosZ_ = INIT_COMPLETION_GATE_POS_Z;
    int serial_ = 0;
    int lap_ = 1;
    int note_ = 0;
};
