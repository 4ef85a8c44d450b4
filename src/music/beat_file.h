// A song's beats, and the file they travel in: Base64 of {"sampleRate": 44100, "events": [onsets in samples]}.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

struct KelvorSong {
    int sampleRate = 0;
    std::vector<int> events;

    void fields(auto& field) {
        field("sampleRate", sampleRate);
        field("events", events);
    }
};

// Nothing unless the text holds a positive sample rate and at least one onset, all in range and none descending.
std::optional<KelvorSong> readBeatFile(std::string_view text);

// The beats of a hop run: a song's onsets, one more before the first when there is room, and two after the last.
struct HopBeats {
    std::vector<int> notes;
    int firstJumpTimeSample = 0;  // the gap between the song's first two onsets
    int sampleRate = 0;

    int noteCount() const { return static_cast<int>(notes.size()); }
};

// Nothing for a song of fewer than two onsets.
std::optional<HopBeats> extendForHop(const KelvorSong& song);
