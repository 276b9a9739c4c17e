#!/usr/bin/env python3
"""Synthesises the game's own sounds into assets/ (or the folder given as the first argument).

Standard library only (the wave module): a dozen short effects and one music loop, 22050 Hz
mono 16-bit. Noise comes from a fixed linear congruential generator, so running it again gives
byte-identical files. The manifest maps every sound key the game plays onto these files.
"""
import json
import math
import os
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Noise:
    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x3FFFFFFF - 1.0


def env(t, dur, attack=0.005):
    if t < attack:
        return t / attack
    return max(0.0, 1.0 - (t - attack) / max(dur - attack, 1e-6)) ** 2


def tone(dur, f0, f1=None, shape="sine", noise=0.0, seed=1, vol=0.6):
    f1 = f0 if f1 is None else f1
    rnd = Noise(seed)
    out, phase = [], 0.0
    n = int(dur * RATE)
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / max(n - 1, 1))
        phase += f / RATE
        p = phase % 1.0
        if shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        elif shape == "tri":
            v = 4.0 * abs(p - 0.5) - 1.0
        else:
            v = math.sin(2 * math.pi * p)
        v = v * (1.0 - noise) + rnd.next() * noise
        out.append(v * env(t, dur) * vol)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def music_loop():
    # Four bars of a calm march in A minor: bass, a square-wave lead and a soft pulse.
    beat = 0.25
    lead = [69, 72, 76, 72, 74, 72, 71, 67, 69, 72, 76, 79, 77, 76, 74, 72]
    bass = [45, 45, 41, 41, 43, 43, 40, 40]
    out = [0.0] * int(len(lead) * beat * RATE)
    for i, note in enumerate(lead):
        s = tone(beat, 440 * 2 ** ((note - 69) / 12), shape="square", vol=0.12)
        start = int(i * beat * RATE)
        for k, v in enumerate(s):
            out[start + k] += v
    for i, note in enumerate(bass):
        s = tone(beat * 2, 440 * 2 ** ((note - 69) / 12), shape="tri", vol=0.3)
        start = int(i * beat * 2 * RATE)
        for k, v in enumerate(s):
            if start + k < len(out):
                out[start + k] += v
    return out


EFFECTS = {
    "slash": lambda: tone(0.12, 1800, 300, noise=0.7, seed=3),
    "arrow": lambda: mix(tone(0.15, 900, 500, noise=0.4, seed=5, vol=0.4),
                         tone(0.05, 2200, 1800, vol=0.2)),
    "fire": lambda: tone(0.35, 200, 80, noise=0.85, seed=7),
    "blunt": lambda: mix(tone(0.18, 140, 50, vol=0.7), tone(0.08, 600, 200, noise=0.9, seed=9)),
    "explosion": lambda: tone(0.5, 120, 30, noise=0.9, seed=11, vol=0.8),
    "thunder": lambda: mix(tone(0.45, 80, 40, noise=0.95, seed=13, vol=0.8),
                           tone(0.1, 3000, 1000, noise=0.5, seed=17, vol=0.3)),
    "heal": lambda: concat(tone(0.09, 880), tone(0.09, 1108), tone(0.14, 1318)),
    "magic": lambda: tone(0.3, 400, 1600, shape="tri", noise=0.1, seed=19),
    "player-die": lambda: concat(tone(0.12, 440, shape="square", vol=0.3),
                                 tone(0.25, 330, 160, shape="square", vol=0.3)),
    "monster-die": lambda: tone(0.25, 500, 90, shape="saw", noise=0.3, seed=23, vol=0.4),
    "fanfare": lambda: concat(tone(0.1, 523, shape="square", vol=0.3),
                              tone(0.1, 659, shape="square", vol=0.3),
                              tone(0.25, 784, shape="square", vol=0.3)),
    "click": lambda: tone(0.04, 1500, 1200, shape="square", vol=0.25),
}

# Every sound key the game plays, onto the effect that stands for it.
SOUND_KEYS = {
    "se/sword": "slash", "se/unique-attack": "slash", "se/axe": "blunt", "se/hammer": "blunt",
    "se/bow": "arrow", "se/fire": "fire", "se/shoot_fireball": "fire",
    "se/lighting_explosion": "thunder", "se/lighting_start": "thunder",
    "se/world/elite_thunder": "thunder", "se/world/elite_thunder_2": "thunder",
    "se/heal": "heal", "se/damage/holy": "heal",
    "se/damage/damage-special": "magic", "se/damage/damage-bite": "slash",
    "se/damage/damage-ice": "magic", "se/damage/ice_mage_explosion": "explosion",
    "se/damage/crash-big": "explosion", "se/damage/drum": "blunt",
    "se/damage/bow_explosion": "explosion", "se/damage/rock_explosion": "explosion",
    "se/others/broken": "blunt", "se/battle/warp": "magic",
    "se/player-die": "player-die", "se/monster-die": "monster-die",
    "se/lvup": "fanfare", "se/lvup-10": "fanfare", "se/lvup-ability": "fanfare",
    "se/quest-comp": "fanfare", "se/applause": "fanfare", "se/crafting-completed": "fanfare",
    "se/special_powerup": "fanfare",
    "se/get-illusion-ability": "fanfare", "se/epic-chest-show": "fanfare",
    "se/gacha/Fired": "fire", "se/gacha/HeartBeat": "blunt", "se/gacha/Magic": "magic",
    "se/show_result_row": "click", "se/system/toggle_on": "click", "se/system/toggle_off": "click",
    "se/click": "click", "se/claim": "magic", "se/dash": "arrow", "se/chest-open": "fanfare",
    "voice/hime/go": "heal",
    "se/secretChestOpen": "magic", "se/secretChestRankUp": "click", "se/secretChestRank": "fanfare",
    "se/secretRewardNormal": "heal", "se/secretChestUltra": "thunder",
    **{"se/tap-atk-%d" % i: "slash" for i in range(8)},
}


def music_keys():
    keys = {"bgm/sacred", "bgm/boss1", "bgm/bar_bgm"}
    for table in ("StageTable", "StageTable_hard"):
        with open(os.path.join(ROOT, "data", "master", table + ".json")) as f:
            for row in json.load(f)["rows"]:
                if row.get("bgmKey"):
                    keys.add("bgm/" + row["bgmKey"])
                for boss in row.get("bosses", []):
                    if boss.get("bossBgmKey"):
                        keys.add("bgm/" + boss["bossBgmKey"])
    return sorted(keys)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    entries = []
    for name, make in EFFECTS.items():
        write_wav(os.path.join(root, "sound", name + ".wav"), make())
    write_wav(os.path.join(root, "sound", "music-loop.wav"), music_loop())
    for key, name in sorted(SOUND_KEYS.items()):
        entries.append({"key": key, "file": "sound/" + name + ".wav", "kind": "audio",
                        "labels": ["se"]})
    for key in music_keys():
        entries.append({"key": key, "file": "sound/music-loop.wav", "kind": "audio",
                        "labels": ["bgm"]})
    with open(os.path.join(root, "sound.manifest.json"), "w") as f:
        f.write(json.dumps({"assets": entries}, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()
