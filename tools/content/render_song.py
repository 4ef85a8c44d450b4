#!/usr/bin/env python3
"""Turns one ABC score into an MP3 and the beat files of its charts.

A chart is a voice on one of the last three MIDI channels. It is taken out before the music is rendered, and its notes
become onsets by the same tempo map, so the two cannot drift apart.
"""

import argparse
import base64
import csv
import io
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

SAMPLE_RATE = 44100
CHART_CHANNELS = {"easy": 13, "normal": 14, "hard": 15}  # counted from 0; a score counts from 1
TAIL_SECONDS = 1.0  # lets the last chord's reverb die away
LOUDNESS_DB = -18.0  # the ear-weighted mean level of every song
EAR_WEIGHTING = "highpass 38 treble 4 1500 0.7q".split()
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,  # unpacks only the instruments that the song uses
    "synth.lock-memory": 0,
    "synth.chorus.level": 0.7,
    "synth.reverb.room-size": 0.62,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
}


def run(*command, stdin=None):
    """Returns all that the command printed; ends the script if it fails."""
    done = subprocess.run([str(word) for word in command], input=stdin, text=True, errors="replace",
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed:\n{done.stdout}")
    return done.stdout


def read_score(score):
    """The score's text with its includes in place, which abc2midi does not do itself."""
    return re.sub(r"^I:abc-include (\S+)\n", lambda include: (score.parent / include[1]).read_text(),
                  score.read_text(), flags=re.MULTILINE)


def midi_events(score, work):
    """The score as midicsv's rows: track, tick, type, then the type's own fields. A warning is an error."""
    (work / "score.abc").write_text(read_score(score))
    report = run("abc2midi", work / "score.abc", "-NGUI", "-o", work / "score.mid")
    if re.search("warning|error", report, re.IGNORECASE):
        sys.exit(f"{score}:\n{report}")
    return list(csv.reader(run("midicsv", work / "score.mid").splitlines(), skipinitialspace=True))


def channel_of(event):
    return int(event[3]) if event[2].endswith("_c") else None


def note_starts(events, channel):
    return sorted({int(event[1]) for event in events
                   if event[2] == "Note_on_c" and channel_of(event) == channel and int(event[5]) > 0})


class TempoMap:
    def __init__(self, events):
        self.ticks_per_quarter = int(events[0][5])
        self.changes = sorted(((int(event[1]), int(event[3])) for event in events if event[2] == "Tempo"),
                              key=lambda change: change[0])

    def seconds(self, tick):
        ends = [start for start, _ in self.changes[1:]] + [tick]
        microseconds = sum(max(0, min(tick, end) - start) * quarter
                           for (start, quarter), end in zip(self.changes, ends))
        return microseconds / self.ticks_per_quarter / 1e6


def write_beat_file(seconds, path):
    beats = {"sampleRate": SAMPLE_RATE, "events": [round(time * SAMPLE_RATE) for time in seconds]}
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(base64.b64encode(json.dumps(beats, separators=(",", ":")).encode()))


def synthesize(events, sound_font, work):
    """Plays the events into a WAV file, well below full scale."""
    rows = io.StringIO()
    for event in events:
        if event[2] == "End_track":
            event = [event[0], int(event[1]) + 8 * int(events[0][5]), event[2]]  # plays on through the tail
        if not event[2].endswith("_t"):
            csv.writer(rows, lineterminator="\n").writerow(event)
    run("csvmidi", "-", work / "band.mid", stdin=rows.getvalue())
    settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
    run("fluidsynth", "-niq", "-f", "/dev/null", "-g", 0.25, "-r", SAMPLE_RATE, "-O", "float", *settings,
        "-F", work / "band.wav", sound_font, work / "band.mid")
    return work / "band.wav"


def loudness(wav):
    report = run("sox", wav, "-n", "gain", -6, *EAR_WEIGHTING, "stats")
    return float(re.search(r"RMS lev dB\s+(\S+)", report)[1]) + 6


def master(wav, seconds, work):
    """Cuts the music to its length, brings it to the common loudness and rounds off its peaks."""
    cut = work / "cut.wav"
    run("sox", "-R", wav, cut, "highpass", 30, "fade", "h", 0, f"{round(seconds * SAMPLE_RATE)}s", TAIL_SECONDS)
    gain = LOUDNESS_DB - loudness(cut)
    ceiling = f"2:-90,-90,{-6 - gain},{-6 - gain},{-gain},{-4.5 - gain},0,{-3.5 - gain}"
    run("sox", "-R", cut, "-b", 16, work / "master.wav", "compand", "0.00005,0.06", ceiling, gain, -90, 0.001)
    return work / "master.wav"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path)
    parser.add_argument("--sound-font", type=Path, required=True)
    parser.add_argument("--audio", type=Path, required=True, help="the MP3 to write")
    for difficulty in CHART_CHANNELS:
        parser.add_argument(f"--{difficulty}", type=Path, help="the beat file to write for this chart")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        events = midi_events(options.score, work)
        tempo = TempoMap(events)
        for difficulty, channel in CHART_CHANNELS.items():
            if path := getattr(options, difficulty):
                ticks = note_starts(events, channel)
                if not ticks:
                    sys.exit(f"{options.score}: the {difficulty} chart has no notes on channel {channel + 1}")
                write_beat_file(map(tempo.seconds, ticks), path)

        band = [event for event in events if channel_of(event) not in CHART_CHANNELS.values()]
        end = tempo.seconds(max(int(event[1]) for event in band if event[2].startswith("Note_")))
        wav = master(synthesize(band, options.sound_font, work), end + TAIL_SECONDS, work)
        # lame notes its delay and padding in the file, so a gapless decoder returns the very samples given here.
        options.audio.parent.mkdir(parents=True, exist_ok=True)
        run("lame", "--quiet", "--noreplaygain", "-V", 3, "--resample", SAMPLE_RATE / 1000, wav, options.audio)


if __name__ == "__main__":
    main()
