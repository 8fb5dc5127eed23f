"""Sounds: every file of the sound list, synthesized by its kind (the words of its name), quiet
and alike in level: clicks for buttons, noise bursts for hits, sweeps for slashes and shots,
pings for coins, rising notes for pickups, level-ups and successes, falling ones for failures
and deaths, rumbles for blasts, and a short loop of music per scene kind. Written as 16-bit mono
WAV (the mixer reads the data by its header whatever the file's extension). No randomness but a
seeded generator per name, so the same list gives the same bytes."""
import io
import math
import os
import random
import struct
import wave
import zlib

RATE = 22050
LEVEL = 0.32  # peak of every effect; music sits lower

# Kind by words of the name, first match wins; every name gets one (the last rule is the sound
# of a generic skill).
KIND_RULES = [
    (("bg", "casino"), "music"), (("button", "input"), "click"), (("coin", "gold", "sell"), "coin"),
    (("fail", "failed"), "fail"), (("die",), "die"), (("clear", "success", "level_up", "quest_complete", "compose_ok",
                                                        "upgrade_success", "miracle"), "fanfare"),
    (("getitem", "potion", "healing", "equipment", "compose", "upgrade", "item_upgrade", "gacha"), "pickup"),
    (("boom", "crash", "pvp_start"), "blast"), (("dragon", "breath"), "growl"), (("boss",), "horn"), (("hit",), "hit"),
    (("archer_attack", "arrow"), "shot"), (("attack", "slash", "dash"), "slash"), (("footstep",), "step"),
    (("voice", "girl"), "voice"), (("beam", "magic", "skill", "storm", "light"), "magic"),
]
MUSIC_MOOD = {"bg_boss": ("minor", 150), "boss1": ("minor", 150), "boss2": ("minor", 150), "bg_pvp": ("minor", 132),
              "bg_kingdom": ("major", 96), "bg_story": ("major", 104), "bg2": ("major", 112), "bg3": ("minor", 108),
              "casino": ("major", 140)}


def kind_of(name):
    stem = os.path.splitext(name)[0].lower()
    base = os.path.basename(stem)
    if base.startswith("bg") or base == "casino":
        return "music"
    for words, kind in KIND_RULES:
        if any(w in stem for w in words):
            return kind
    return "magic"


def _env(i, n, attack=0.01, release=None):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = 1.0 - i / n if release is None else max(0.0, 1.0 - i / n) ** release
    return a * r


def _tone(freqs, seconds, wave_="sine", release=1.5, vib=0.0):
    n = int(RATE * seconds)
    out = [0.0] * n
    seg = n // len(freqs)
    for k, f in enumerate(freqs):
        phase = 0.0
        for i in range(seg):
            j = k * seg + i
            ff = f * (1 + vib * math.sin(2 * math.pi * 6 * j / RATE))
            phase += 2 * math.pi * ff / RATE
            s = math.sin(phase) if wave_ == "sine" else (1.0 if math.sin(phase) > 0 else -1.0) * 0.5 if wave_ == "square" else \
                (2 * ((phase / (2 * math.pi)) % 1.0) - 1) * 0.6
            out[j] += s * _env(i, seg, 0.005, release)
    return out


def _noise(seconds, rnd, release=2.0, lowpass=0.5, sweep=None):
    n = int(RATE * seconds)
    out, y = [], 0.0
    for i in range(n):
        a = lowpass if sweep is None else sweep[0] + (sweep[1] - sweep[0]) * i / n
        y += a * (rnd.uniform(-1, 1) - y)
        out.append(y * _env(i, n, 0.003, release))
    return out


def _mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def effect(kind, rnd, pitch):
    if kind == "click":
        return _tone([1200 * pitch], 0.06, "sine", 3)
    if kind == "coin":
        return _mix(_tone([1320 * pitch, 1760 * pitch], 0.22, "sine", 1.5))
    if kind == "hit":
        return _mix(_noise(0.16, rnd, 3, 0.35), _tone([110 * pitch], 0.16, "sine", 2))
    if kind == "slash":
        return _noise(0.22, rnd, 1.5, sweep=(0.05, 0.6))
    if kind == "shot":
        return _mix(_noise(0.14, rnd, 2, sweep=(0.3, 0.9)), [0.4 * v for v in _tone([660 * pitch], 0.12, "sine", 3)])
    if kind == "step":
        return _mix(_noise(0.08, rnd, 3, 0.1), _tone([80 * pitch], 0.08, "sine", 3))
    if kind == "blast":
        return _mix(_noise(1.5, rnd, 2.2, 0.08), _tone([55 * pitch, 45 * pitch], 1.5, "sine", 1.5))
    if kind == "growl":
        return [v * (0.6 + 0.4 * math.sin(i / 180.0)) for i, v in enumerate(_noise(2.0, rnd, 1.2, 0.04))]
    if kind == "horn":
        return _tone([147 * pitch, 196 * pitch], 0.9, "saw", 1.2)
    if kind == "pickup":
        return _tone([660 * pitch, 880 * pitch, 1100 * pitch], 0.3, "sine", 1.2)
    if kind == "fanfare":
        return _tone([523 * pitch, 659 * pitch, 784 * pitch, 1047 * pitch], 0.7, "square", 1.0)
    if kind == "fail":
        return _tone([392 * pitch, 311 * pitch, 247 * pitch], 0.6, "square", 1.0)
    if kind == "die":
        return _tone([330 * pitch, 262 * pitch, 196 * pitch, 131 * pitch], 0.8, "saw", 1.0)
    if kind == "voice":
        return _tone([300 * pitch, 360 * pitch], 0.3, "saw", 1.5, vib=0.03)
    # magic
    return _mix(_tone([520 * pitch, 780 * pitch, 1040 * pitch], 0.45, "sine", 1.2, vib=0.02),
                [0.3 * v for v in _noise(0.45, rnd, 1.5, 0.6)])


def music(mood, bpm, rnd, bars=4):
    """Four bars of a chord loop: a bass note, a chord pad and an arpeggio on eighths."""
    beat = 60.0 / bpm
    prog = [[0, 4, 7], [-3, 0, 4], [5, 9, 12], [7, 11, 14]] if mood == "major" else [[0, 3, 7], [-4, 0, 3], [5, 8, 12], [7, 10, 14]]
    root = 220.0 * 2 ** (rnd.randint(-3, 2) / 12)
    n = int(RATE * beat * 4 * bars)
    out = [0.0] * n
    for bar in range(bars):
        chord = prog[bar % 4]
        start = int(RATE * beat * 4 * bar)
        length = int(RATE * beat * 4)
        bass = root / 2 * 2 ** (chord[0] / 12)
        for i in range(length):
            t = i / RATE
            out[start + i] += 0.35 * math.sin(2 * math.pi * bass * t) * (1 - (i % int(RATE * beat)) / (RATE * beat) * 0.6)
            for st in chord:
                out[start + i] += 0.08 * math.sin(2 * math.pi * root * 2 ** (st / 12) * t)
        for e in range(8):
            f = root * 2 * 2 ** (chord[e % 3] / 12)
            s0 = start + int(RATE * beat / 2 * e)
            m = int(RATE * beat / 2)
            for i in range(m):
                if s0 + i < n:
                    out[s0 + i] += 0.18 * math.sin(2 * math.pi * f * i / RATE) * (1 - i / m) ** 2
    return out


def wav_bytes(samples, level):
    peak = max(1e-6, max(abs(v) for v in samples))
    scale = level / peak * 32767
    bio = io.BytesIO()
    with wave.open(bio, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-32767, min(32767, v * scale)))) for v in samples))
    return bio.getvalue()


def synth(name):
    seed = zlib.crc32(name.encode("utf-8"))
    rnd = random.Random(seed)
    kind = kind_of(name)
    if kind == "music":
        stem = os.path.splitext(os.path.basename(name))[0]
        mood, bpm = MUSIC_MOOD.get(stem, ("major", 108))
        return wav_bytes(music(mood, bpm, rnd), 0.22)
    pitch = 2 ** (rnd.randint(-3, 3) / 12)
    return wav_bytes(effect(kind, rnd, pitch), LEVEL)


def names(sound_list):
    """The sound list's file names (under sounds/), each once, in order."""
    with open(sound_list, encoding="utf-8") as f:
        return sorted({l.strip() for l in f if l.strip() and not l.startswith("#")})
