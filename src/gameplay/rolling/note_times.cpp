/*
 * Turns note onsets in samples into seconds, shares of the song and lengths of track, all read
 * through the borrowed note list.
 */
#include "gameplay/rolling/note_times.h"

#include <algorithm>

float NoteTimes::noteTime(int note) const {
    return float(double(notes()[size_t(note)]) / sampleRate_);
}

float NoteTimes::secondsBetween(int earlierNote, int laterNote) const {
    return float(notes()[size_t(laterNote)] - notes()[size_t(earlierNote)]) / float(sampleRate_);
}

float NoteTimes::shareOfSong(int note) const {
    return float(notes()[size_t(note)]) / float(std::max(notes().back(), 1));
}

float NoteTimes::sampleToDistance(int samples) const {
    return timeToDistance(float(samples) / float(sampleRate_));
}

float NoteTimes::noteLength(int note) const {
    // Reads the entry before `note`, so `note` must be at least 1; the stretch before note 0 is
    // `leadLength`.
    return sampleToDistance(notes()[size_t(note)] - notes()[size_t(note) - 1]);
}

float NoteTimes::leadLength() const {
    return sampleToDistance(notes().front());
}
