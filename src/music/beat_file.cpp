/*
 * Decodes and checks a song's beat file, then pads its onsets for a hop run. Later arithmetic
 * relies on the order and range checked here.
 */
#include "music/beat_file.h"

#include <algorithm>
#include <limits>

#include "engine/io/encoding.h"
#include "engine/io/json.h"

namespace {

// Over three hours of music, and leaves room for the sums that a run makes of onsets.
constexpr int LATEST_ONSET = std::numeric_limits<int>::max() / 4;

}  // namespace

std::optional<KelvorSong> readBeatFile(std::string_view text) {
    const auto decoded = encoding::fromBase64(encoding::withoutByteOrderMark(text));
    auto song = decoded ? json::read<KelvorSong>(*decoded) : std::nullopt;
    if (!song || song->sampleRate <= 0 || song->events.empty()) return std::nullopt;
    const std::vector<int>& onsets = song->events;
    // Once the onsets are known to be sorted, checking the first and the last bounds them all.
    if (!std::ranges::is_sorted(onsets) || onsets.front() < 0 || onsets.back() > LATEST_ONSET) return std::nullopt;
    return song;
}

// Onsets 1000, 1500, 2100 have a gap of 500 and become 500, 1000, 1500, 2100, 2600, 3100. With
// 500, 1000 the lead would fall on 0, so none is added in front.
std::optional<HopBeats> extendForHop(const KelvorSong& song) {
    if (song.events.size() < 2) return std::nullopt;
    const int gap = song.events[1] - song.events[0];
    std::vector<int> notes = song.events;
    if (const int lead = notes.front() - gap; lead > 0) notes.insert(notes.begin(), lead);
    notes.push_back(notes.back() + gap);
    notes.push_back(notes.back() + gap);
    return HopBeats{.notes = std::move(notes), .firstJumpTimeSample = gap, .sampleRate = song.sampleRate};
}
