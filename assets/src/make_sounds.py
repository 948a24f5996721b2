"""Synthesises the game's sounds into sounds/*.wav.

A three-year-old cannot read, so the game answers with sound: a soft blip
when a piece is taken up, a pop when it snaps home, a little tune when the
puzzle is done (a brighter fanfare when that opens a new picture), and a
friendly chime when the grown-ups' clock runs out.

Everything is made here from sine waves: no samples, no recordings.  Soft
timbres only (few, quickly falling overtones), short fades at both ends so
nothing clicks, every sound normalised to a peak of half full scale (-6 dBFS)
and followed by 50 ms of silence.  The output is plain 16-bit mono PCM at
44100 Hz, which every player and Qt's QSoundEffect read.

The same input gives the same files: the only "noise" (the click of the
snap) comes from a seeded generator.
"""

import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
SOUNDS = os.path.join(ASSETS, "sounds")

RATE = 44100
PEAK = 0.5        # of full scale: -6 dBFS
TAIL = 0.05       # seconds of silence at the end of every file
FULL = 32768      # full scale of 16-bit samples

# note frequencies, equal temperament with A4 = 440 Hz: NOTE["C5"] is 523.25
NOTE = {}
for _octave in range(2, 9):
    for _name, _semitone in (("C", 0), ("D", 2), ("E", 4), ("F", 5), ("G", 7), ("A", 9), ("B", 11)):
        NOTE[_name + str(_octave)] = 440.0 * 2 ** ((_semitone - 9) / 12.0 + _octave - 4)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, samples, start):
    """Adds samples into buf from second `start` on, growing buf as needed."""
    i0 = int(round(start * RATE))
    if len(buf) < i0 + len(samples):
        buf.extend([0.0] * (i0 + len(samples) - len(buf)))
    for i, v in enumerate(samples):
        buf[i0 + i] += v


def ramp(i, n):
    """Raised-cosine rise from 0 (i = 0) to 1 (i = n)."""
    if i >= n:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * i / n)


# nothing above this: the very high overtones only make a sound sharp
TOP_FREQUENCY = 12000.0


def struck(freq, seconds, partials, attack=0.002, release=0.03, level=1.0):
    """A struck note (mallet on wood or metal): each partial (ratio, amplitude,
    decay time constant in seconds) dies away on its own, the high ones first.
    Whatever still rings after `seconds` is faded out over `release`, so a
    cut-short note does not click."""
    n = int(round(seconds * RATE))
    na = max(1, int(round(attack * RATE)))
    nr = max(1, int(round(release * RATE)))
    partials = [(freq * ratio, amp, tau) for ratio, amp, tau in partials if freq * ratio < TOP_FREQUENCY]
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for f, amp, tau in partials:
            v += amp * math.exp(-t / tau) * math.sin(2 * math.pi * f * t)
        out.append(level * ramp(i, na) * ramp(n - 1 - i, nr) * v)
    return out


def marimba(freq, seconds, ring=0.35, level=1.0):
    # a marimba bar's overtones sit near 4 and 10 times its note and fade fast
    return struck(freq, seconds, [(1.0, 1.0, ring), (3.93, 0.30, 0.07), (9.2, 0.08, 0.025)], level=level)


def bell(freq, seconds, ring=0.5, level=1.0):
    # a small soft bell: a few overtones, the lowest rings longest
    return struck(freq, seconds, [(1.0, 1.0, ring), (2.0, 0.35, ring * 0.45), (3.0, 0.12, ring * 0.25),
                                  (4.2, 0.05, ring * 0.12)], attack=0.004, level=level)


def horn(freq, seconds, level=1.0, attack=0.025, release=0.06):
    """A warm brass-like note: harmonics falling as 1/k^1.6, a soft swell in,
    a gentle vibrato once the note is held, and a short release."""
    n = int(round(seconds * RATE))
    na = int(round(attack * RATE))
    nr = int(round(release * RATE))
    harmonics = [(k, 1.0 / k ** 1.6) for k in range(1, 9) if freq * k < TOP_FREQUENCY]
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1.0 + 0.004 * math.sin(2 * math.pi * 5.5 * t) * ramp(i, int(0.25 * RATE))
        phase += 2 * math.pi * freq * vib / RATE
        # the higher harmonics bloom a little later than the fundamental, as in a horn
        bloom = ramp(i, na * 2)
        v = sum(a * (1.0 if k == 1 else bloom) * math.sin(k * phase) for k, a in harmonics)
        env = ramp(i, na) * ramp(n - 1 - i, nr) * (0.75 + 0.25 * math.exp(-t / 0.12))
        out.append(level * env * v)
    return out


# ------------------------------------------------------------------ sounds --

def pickup():
    """A soft blip sliding up a fifth, D5 to A5: the piece is lifted."""
    seconds = 0.09
    n = int(round(seconds * RATE))
    f0, f1 = NOTE["D5"], NOTE["A5"]
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** min(1.0, t / 0.06)
        phase += 2 * math.pi * f / RATE
        env = ramp(i, int(0.008 * RATE)) * math.exp(-t / 0.06)
        out.append(env * (math.sin(phase) + 0.12 * math.sin(2 * phase)))
    return out


def snap():
    """A round "pop": a short tap of noise and a pitched knock whose pitch drops
    quickly onto G5, like a cork.  Loud from the first millisecond, so it is
    heard the moment the piece lands."""
    seconds = 0.12
    n = int(round(seconds * RATE))
    rng = random.Random(20260)
    out = []
    phase = 0.0
    noise = 0.0
    for i in range(n):
        t = i / RATE
        f = NOTE["G5"] * (1.0 + 0.9 * math.exp(-t / 0.008))
        phase += 2 * math.pi * f / RATE
        body = math.exp(-t / 0.035) * (math.sin(phase) + 0.25 * math.sin(2 * phase) * math.exp(-t / 0.01))
        # the tap: noise smoothed a little (so it is a soft "t", not a hiss), over in a few ms
        noise = 0.6 * noise + 0.4 * rng.uniform(-1.0, 1.0)
        tap = 0.5 * math.exp(-t / 0.003) * noise
        out.append(ramp(i, int(0.001 * RATE)) * (body + tap))
    return out


def finish():
    """Do-mi-so-do up on a marimba, then so and a final do-mi chord."""
    buf = []
    beat = 0.13
    for j, note in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(buf, marimba(NOTE[note], 0.6, level=0.8), j * beat)
    mix_into(buf, marimba(NOTE["G5"], 0.5, level=0.75), 4 * beat + 0.08)
    end = 5 * beat + 0.16
    for note, level in (("C6", 0.8), ("E6", 0.55), ("C4", 0.45)):
        mix_into(buf, marimba(NOTE[note], 1.45 - end, ring=0.4, level=level), end)
    return buf[:int(round(1.45 * RATE))]


def levelup():
    """A little horn fanfare, so-so-so-do!, with a sparkle of bells on top:
    brighter and grander than the finish tune, for a new picture."""
    buf = []
    short = 0.11
    for j in range(3):
        mix_into(buf, horn(NOTE["G4"], 0.10, level=0.7, attack=0.012, release=0.03), j * short)
    chord_at = 3 * short + 0.02
    hold = 1.75 - chord_at
    for note, level in (("C5", 0.75), ("E5", 0.5), ("G5", 0.45), ("C4", 0.35)):
        mix_into(buf, horn(NOTE[note], hold, level=level, release=0.35), chord_at)
    for j, note in enumerate(("C7", "E7", "G7", "C8")):
        mix_into(buf, bell(NOTE[note], 0.7, ring=0.25, level=0.18), chord_at + 0.12 + j * 0.07)
    return buf[:int(round(1.75 * RATE))]


def timeup():
    """A soft two-note chime, "ding-dong", falling a major third: time to stop,
    said kindly."""
    buf = []
    mix_into(buf, bell(NOTE["E5"], 0.8, ring=0.32, level=0.9), 0.0)
    mix_into(buf, bell(NOTE["C5"], 0.8 - 0.3, ring=0.3, level=1.0), 0.3)
    return buf[:int(round(0.8 * RATE))]


SOUNDS_MADE = [("pickup", pickup), ("snap", snap), ("finish", finish), ("levelup", levelup),
               ("timeup", timeup)]


# ---------------------------------------------------------------- writing --

def finished(samples, fade_out=0.015):
    """Fades the end to zero, scales the peak to PEAK, adds the silent tail,
    and returns 16-bit integers."""
    n = len(samples)
    nf = int(round(fade_out * RATE))
    samples = [v * ramp(n - 1 - i, nf) for i, v in enumerate(samples)]
    top = max(abs(v) for v in samples)
    k = PEAK * FULL / top
    ints = [int(round(v * k)) for v in samples]
    ints += [0] * int(round(TAIL * RATE))
    assert max(abs(v) for v in ints) < FULL - 1
    return ints


def write_wav(path, ints):
    """Plain RIFF/WAVE, WAVE_FORMAT_PCM, 16-bit signed mono at RATE."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(ints), *ints))


def main(names=None):
    for name, make in SOUNDS_MADE:
        if names and name not in names:
            continue
        ints = finished(make())
        write_wav(os.path.join(SOUNDS, name + ".wav"), ints)
        print("sounds/%s.wav  %.3f s" % (name, len(ints) / RATE))


if __name__ == "__main__":
    main(sys.argv[1:] or None)
