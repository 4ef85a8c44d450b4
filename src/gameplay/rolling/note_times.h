// A song's notes as a rolling run times and lays them: seconds into the song, and lengths of track at the first lap's
// speed, at which every lap is laid.
#pragma once

#include <vector>

class NoteTimes {
public:
    NoteTimes() = default;
    /// `notes` are onsets in samples, and must outlive this.
    NoteTimes(const std::vector<int>& notes, int sampleRate, float firstLapSpeed)
        : notes_(&notes), sampleRate_(sampleRate), speed_(firstLapSpeed) {}

    int count() const { return notes_ ? static_cast<int>(notes_->size()) : 0; }
    /// Seconds into the song.
    float noteTime(int note) const;
    float secondsBetween(int earlierNote, int laterNote) const;
    /// How far through the song the note lies, by the last note.
    float shareOfSong(int note) const;

    float timeToDistance(float seconds) const { return seconds * speed_; }
    float sampleToDistance(int samples) const;
    /// From the note before to this one.
    float noteLength(int note) const;
    /// From the song's start to its first note.
    float leadLength() const;

private:
    const std::vector<int>& notes() const { return *notes_; }

    const std::vector<int>* notes_ = nullptr;
    int sampleRate_ = 1;
    float speed_ = 0;
};
