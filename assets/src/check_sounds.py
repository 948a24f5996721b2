"""Checks the game's sounds (sounds/*.wav): exact file format, length,
loudness, clean starts and ends, and that the snap is loud at once.
Exits non-zero on any problem.

Before the real files it feeds the checks a few spoilt sounds (float
samples, stereo, clipped, a slow snap, a noisy tail, ...) and makes sure
every one of them is caught."""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

RATE = 44100
FULL = 32768
TAIL = 0.05   # seconds of silence that end every file

# name: (shortest, longest) length in seconds.  Both the whole file and the
# part before the silent tail must fit.
LENGTHS = {
    "pickup": (0.08, 0.15),
    "snap": (0.10, 0.20),
    "finish": (1.0, 2.0),
    "levelup": (1.0, 2.0),
    "timeup": (0.5, 1.0),
}

PEAK_DBFS = (-6.5, -5.5)
SNAP_ATTACK = 0.005        # seconds in which the snap ...
SNAP_ATTACK_SHARE = 0.30   # ... reaches this share of its peak
EDGE_SHARE = 0.02          # first sample and last sound sample: at most this share of the peak (no click)
# Mean frequency of the sound (from the energy of its sample-to-sample steps):
# our soft sine, marimba and bell timbres sit between 0.6 and 1.1 kHz; a
# square wave comes to 1.65 kHz at 300 Hz and more the higher it is, hiss
# far above.
BRIGHTNESS_MAX = 1600.0


def parse_wav(data):
    """Returns (fmt fields, samples, problems) of a plain PCM RIFF/WAVE file."""
    problems = []
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return None, [], ["not a RIFF/WAVE file"]
    riff_size = struct.unpack("<I", data[4:8])[0]
    if riff_size != len(data) - 8:
        problems.append("RIFF size %d, file has %d bytes after it" % (riff_size, len(data) - 8))
    chunks = []
    i = 12
    while i + 8 <= len(data):
        cid, size = data[i:i + 4], struct.unpack("<I", data[i + 4:i + 8])[0]
        chunks.append((cid, data[i + 8:i + 8 + size]))
        i += 8 + size + (size & 1)
    if i != len(data):
        problems.append("%d stray bytes after the chunks" % (len(data) - i))
    ids = [c for c, _ in chunks]
    if ids != [b"fmt ", b"data"]:
        problems.append("chunks %r, want exactly fmt and data" % ids)
    fmt = dict(chunks).get(b"fmt ")
    pcm = dict(chunks).get(b"data", b"")
    if fmt is None or len(fmt) != 16:
        problems.append("fmt chunk of %r bytes, want the 16 of plain PCM" % (None if fmt is None else len(fmt)))
        return None, [], problems
    tag, channels, rate, byte_rate, align, bits = struct.unpack("<HHIIHH", fmt)
    fields = dict(tag=tag, channels=channels, rate=rate, byte_rate=byte_rate, align=align, bits=bits)
    want = dict(tag=1, channels=1, rate=RATE, byte_rate=RATE * 2, align=2, bits=16)
    for key, value in want.items():
        if fields[key] != value:
            problems.append("%s is %d, want %d" % (key, fields[key], value))
    if problems:
        return fields, [], problems
    if len(pcm) % 2:
        problems.append("odd number of data bytes")
        pcm = pcm[:-1]
    samples = list(struct.unpack("<%dh" % (len(pcm) // 2), pcm))
    return fields, samples, problems


def measure(samples):
    n = len(samples)
    peak = max(abs(s) for s in samples) if samples else 0
    rms = math.sqrt(sum(s * s for s in samples) / n) if n else 0.0
    steps = sum((b - a) ** 2 for a, b in zip(samples, samples[1:]))
    energy = sum(s * s for s in samples)
    # for a sine of frequency f the steps carry (2 sin(pi f / RATE))^2 of its energy
    ratio = min(4.0, steps / energy) if energy else 0.0
    brightness = RATE / math.pi * math.asin(math.sqrt(ratio) / 2)
    return peak, rms, brightness


def db(x):
    return 20 * math.log10(x / FULL) if x > 0 else float("-inf")


def check_sound(name, data):
    """Problems of one sound, and a one-line summary of it."""
    fields, samples, problems = parse_wav(data)
    if problems:
        return problems, ""
    n = len(samples)
    tail = int(round(TAIL * RATE))
    total = n / RATE
    sound = (n - tail) / RATE
    lo, hi = LENGTHS[name]
    if not (lo <= sound and total <= hi):
        problems.append("%.3f s (%.3f s before the silent tail), want %g to %g s" % (total, sound, lo, hi))
    if n <= tail:
        return problems + ["no sound before the tail"], ""
    peak, rms, brightness = measure(samples)
    if not (PEAK_DBFS[0] <= db(peak) <= PEAK_DBFS[1]):
        problems.append("peak %.2f dBFS, want %g to %g" % (db(peak), *PEAK_DBFS))
    if max(samples) >= FULL - 1 or min(samples) <= -FULL:
        problems.append("samples at full scale (clipped)")
    if any(samples[n - tail:]):
        problems.append("the last %g s are not silent" % TAIL)
    if abs(samples[0]) > EDGE_SHARE * peak:
        problems.append("starts with a jump to %d (a click)" % samples[0])
    if abs(samples[n - tail - 1]) > EDGE_SHARE * peak:
        problems.append("stops with a jump from %d (a click)" % samples[n - tail - 1])
    if brightness > BRIGHTNESS_MAX:
        problems.append("harsh: mean frequency %.0f Hz, want at most %.0f" % (brightness, BRIGHTNESS_MAX))
    attack = ""
    if name == "snap":
        first = max(abs(s) for s in samples[:int(SNAP_ATTACK * RATE)])
        attack = ", first %g ms at %.0f %% of the peak" % (SNAP_ATTACK * 1000, 100.0 * first / peak)
        if first < SNAP_ATTACK_SHARE * peak:
            problems.append("the first %g ms reach %.0f %% of the peak, want %.0f %%"
                            % (SNAP_ATTACK * 1000, 100.0 * first / peak, 100 * SNAP_ATTACK_SHARE))
    summary = ("%.3f s (%.3f s + %g s silence), peak %.2f dBFS, RMS %.1f dBFS, mean frequency %.0f Hz%s, %d bytes"
               % (total, sound, TAIL, db(peak), db(rms), brightness, attack, len(data)))
    return problems, summary


# -------------------------------------------------------------- self-test --

def wav_bytes(samples, tag=1, channels=1, rate=RATE, bits=16, extra_fmt=b"", extra_chunk=b""):
    if bits == 32 and tag == 3:
        pcm = struct.pack("<%df" % len(samples), *[s / FULL for s in samples])
    else:
        pcm = struct.pack("<%dh" % len(samples), *samples)
    align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits) + extra_fmt
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra_chunk
    body += b"data" + struct.pack("<I", len(pcm)) + pcm
    return b"RIFF" + struct.pack("<I", len(body)) + body


def good_pop(seconds=0.12, delay=0.0, level=0.5):
    """A sound that passes every check: a decaying 800 Hz tone with 1 ms fades."""
    n = int(seconds * RATE)
    d = int(delay * RATE)
    out = []
    for i in range(n):
        t = (i - d) / RATE
        if i < d:
            out.append(0.0)
            continue
        fade = min(1.0, (i - d) / 44.0, (n - 1 - i) / 441.0)
        out.append(fade * math.exp(-t / 0.04) * math.sin(2 * math.pi * 800 * t))
    top = max(abs(v) for v in out)
    return [int(round(v * level * FULL / top)) for v in out] + [0] * int(TAIL * RATE)


def self_test():
    """Each spoilt sound must be caught, and the good one must pass."""
    good = good_pop()
    square = [0] + [16384 if (i // 50) % 2 else -16384 for i in range(int(0.1 * RATE))] + [0]
    # what is spoilt: (the file, a word the complaint about it must hold)
    spoilt = {
        "float samples": (wav_bytes(good, tag=3, bits=32), "tag is 3"),
        "extensible format": (wav_bytes(good, tag=0xFFFE, extra_fmt=b"\x16\x00" + b"\x00" * 22), "fmt chunk"),
        "stereo": (wav_bytes(good, channels=2), "channels"),
        "22050 Hz": (wav_bytes(good, rate=22050), "rate"),
        "8-bit samples": (wav_bytes(good, bits=8), "bits"),
        "extra LIST chunk": (wav_bytes(good, extra_chunk=b"LIST\x04\x00\x00\x00INFO"), "chunks"),
        "too long": (wav_bytes(good_pop(seconds=0.4)), "want 0.1 to 0.2 s"),
        "too quiet": (wav_bytes(good_pop(level=0.25)), "peak"),
        "clipped": (wav_bytes([max(-FULL, min(FULL - 1, s * 3)) for s in good]), "clipped"),
        "slow start": (wav_bytes(good_pop(delay=0.006)), "first 5 ms"),
        "noisy tail": (wav_bytes(good[:-10] + [3] * 10), "not silent"),
        "a click at the start": (wav_bytes([12000] + good[1:]), "starts with a jump"),
        "a 441 Hz square wave": (wav_bytes(square + [0] * int(TAIL * RATE)), "harsh"),
    }
    ok = True
    problems, _ = check_sound("snap", wav_bytes(good))
    if problems:
        print("FAIL: self-test: a good sound is refused: %s" % "; ".join(problems))
        ok = False
    for what, (data, word) in spoilt.items():
        problems, _ = check_sound("snap", data)
        if not any(word in p for p in problems):
            print("FAIL: self-test: a sound with %s is not caught (%s)" % (what, "; ".join(problems) or "no complaint"))
            ok = False
    if ok:
        print("ok self-test: a good sound passes, %d spoilt ones are all caught" % len(spoilt))
    return ok


def main():
    failed = not self_test()
    total = 0
    for name in LENGTHS:
        rel = "sounds/%s.wav" % name
        path = os.path.join(ASSETS, rel)
        if not os.path.exists(path):
            print("FAIL: %s is missing" % rel)
            failed = True
            continue
        with open(path, "rb") as f:
            data = f.read()
        total += len(data)
        problems, summary = check_sound(name, data)
        for p in problems:
            print("FAIL: %s: %s" % (rel, p))
        if problems:
            failed = True
        else:
            print("ok %-20s %s" % (rel, summary))
    if failed:
        sys.exit(1)
    print("all sounds are fine (%d bytes)" % total)


if __name__ == "__main__":
    main()
