#!/usr/bin/env python3
"""Turns a recipe into a sound effect: render_sound.py RECIPE.sox OUTPUT.wav

Each line of a recipe is a chain of sox effects, or the short form below. Every line but the last makes one
layer out of silence; the last line treats the mix of the layers. A line that starts with # is a comment.

    bell NOTE START LENGTH [DECIBELS]     a soft chime, as in "bell C6 0.1 0.8"; times are in seconds
"""

import subprocess
import sys
import tempfile
from pathlib import Path

FORMAT = ["-r", "44100", "-c", "1"]
BELL_PARTIALS = [(1, 0, 1.0), (2, -11, 0.6), (4, -20, 0.25)]  # multiple of the pitch, decibels, share of the length


def frequency(note):
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def bell(note, start, length, decibels=0):
    for multiple, level, share in BELL_PARTIALS:
        ring = float(length) * share
        silence = ring * 100 / 60  # a logarithmic fade falls by 100 dB; the chime is over after 60
        yield (f"synth {silence} sine {frequency(note) * multiple} fade t 0.002 fade l 0 {silence} {silence} "
               f"trim 0 {ring} gain {level + float(decibels)} pad {start}")


def layers(lines):
    for line in lines:
        kind, *arguments = line.split()
        yield from bell(*arguments) if kind == "bell" else [line]


def sox(*arguments):
    subprocess.run(["sox", "-R", "-V1", *arguments], check=True)


def main(recipe, output):
    *sources, finish = [line for line in Path(recipe).read_text().splitlines() if line and not line.startswith("#")]
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for chain in layers(sources):
            files.append(f"{folder}/{len(files)}.wav")
            sox(*FORMAT, "-n", files[-1], *chain.split())
        mix = ["-m"] if len(files) > 1 else []
        sox(*mix, *files, "-b", "16", output, *finish.split())


if __name__ == "__main__":
    main(*sys.argv[1:])
