#!/usr/bin/env python3
"""Judges the built songs as the game gets them: songs_test.py RESOURCE_FOLDER

It reads only the MP3s and the beat files, and leaves it to aubio to say where a note can be heard.
"""

import base64
import bisect
import json
import re
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SONGS = 12
CHARTS = 30
SMALLEST_GAP = {"e": 0.5, "n": 0.33, "h": 0.27}  # seconds, by the letter that ends a chart's id
LARGEST_GAP = 2.0
SMALLEST_MEAN_GAP = 0.34  # over any ten seconds: the track cannot be laid faster on the third lap
TOLERANCE = 0.025  # seconds between a beat and the onset that is heard
HEARD_SHARE = 0.9


def output(*command):
    done = subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True)
    return done.stdout + done.stderr


def level(name, wav, *effects):
    return float(re.search(name + r" lev dB\s+(\S+)", output("sox", wav, "-n", *effects, "stats"))[1])


class Song:
    def __init__(self, mp3):
        self.name = mp3.stem
        with tempfile.TemporaryDirectory() as folder:
            wav = Path(folder) / "song.wav"
            output("lame", "--quiet", "--decode", mp3, wav)
            with wave.open(str(wav)) as audio:
                self.rate = audio.getframerate()
                self.seconds = audio.getnframes() / self.rate
            self.peak = level("Pk", wav)
            self.loudness = level("RMS", wav, *"gain -6 highpass 38 treble 4 1500 0.7q".split()) + 6
            self.onsets = [float(time) for time in output("aubioonset", "-i", wav).split()]

    def faults(self):
        if not 60 <= self.seconds <= 100:
            yield "is not 60 to 100 s long"
        if self.rate != 44100:
            yield "is not at 44.1 kHz"
        if self.peak > -0.1:
            yield "clips"


class Chart:
    def __init__(self, path, song):
        self.name = path.stem
        self.song = song
        content = json.loads(base64.b64decode(path.read_bytes(), validate=True))
        self.beats = [sample / content["sampleRate"] for sample in content["events"]]
        self.gaps = [after - before for before, after in zip(self.beats, self.beats[1:])]
        self.pace = len(self.gaps) / sum(self.gaps)
        self.heard = sum(any(abs(onset - beat) <= TOLERANCE for onset in song.onsets)
                         for beat in self.beats) / len(self.beats)

    def mean_gaps(self):
        for first, start in enumerate(self.beats):
            if start + 10 <= self.beats[-1]:
                last = bisect.bisect_right(self.beats, start + 10) - 1
                yield (self.beats[last] - start) / (last - first)

    def faults(self):
        if self.heard < HEARD_SHARE:
            yield "has too many beats that cannot be heard"
        if min(self.gaps) < SMALLEST_GAP[self.name[-1]] or max(self.gaps) > LARGEST_GAP:
            yield "has a gap that is too small or too large"
        if min(self.mean_gaps()) < SMALLEST_MEAN_GAP:
            yield "is too dense for ten seconds"
        if not 1.5 <= self.beats[0] <= 6:
            yield "has no lead-in, or keeps the player waiting"
        if not 1 <= self.song.seconds - self.beats[-1] <= 6:
            yield "does not end with the music"


def faults(songs, charts):
    if (len(songs), len(charts)) != (SONGS, CHARTS):
        yield f"there are {len(songs)} songs and {len(charts)} charts"
    if max(song.loudness for song in songs) - min(song.loudness for song in songs) > 3:
        yield "the songs' loudness differs by more than 3 dB"
    for item in songs + charts:
        yield from (f"{item.name} {fault}" for fault in item.faults())
    for easier, harder in zip(charts, charts[1:]):
        if easier.song is harder.song and harder.pace < 1.2 * easier.pace:
            yield f"{harder.name} is hardly harder than {easier.name}"


def main(resources):
    with ThreadPoolExecutor(3) as pool:
        songs = list(pool.map(Song, sorted(resources.glob("*/*.mp3"))))
    charts = [Chart(path, song) for song in songs for letter in SMALLEST_GAP
              for path in resources.glob(f"*/{song.name}_{letter}.bytes")]

    for song in songs:
        print(f"{song.name:16} {song.seconds:5.1f} s, loudness {song.loudness:.1f} dB, peak {song.peak:.1f} dB")
    for chart in charts:
        print(f"{chart.name:16} {len(chart.beats):3} beats from {chart.beats[0]:.1f} s, {chart.pace:.2f} a second, "
              f"gaps {min(chart.gaps):.3f} to {max(chart.gaps):.2f} s, {chart.heard:.1%} heard")
    sys.exit("\n".join(faults(songs, charts)) or None)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
