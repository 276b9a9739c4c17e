#!/usr/bin/env python3
"""Draws the game's own art into assets/ (or the folder given as the first argument).

Standard library only: pictures are drawn into RGBA byte buffers and written as PNG with
zlib and struct. The output depends on nothing but this file and the fighter tables under
data/master, so running it again gives byte-identical files.

Fighter flip-books: every row of PlayerParamTable, UniquePlayerParamTable and
MonsterParamTable gets idle, walk, attack and die animations (joy too where the row has one),
each a horizontal sheet of square frames ("<prefix>-<anim>-sheet", a sprite) and a flip-book
document under the key the row builds ("<prefix>-<anim>", data: sheet, frame count, frame
size, secPerFrame, triggers). Player rows also get their elite look. Every kind has its own
silhouette and one body colour (listed in assets/README.md).
"""
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Body colours: the screenshot checks look for these exact pixels.
BODY = {
    "hero": (214, 48, 49),
    "soldier": (41, 98, 214),
    "archer": (46, 160, 67),
    "mage": (130, 60, 200),
    "healer": (236, 230, 200),
    "knight": (140, 150, 165),
    "aldric": (230, 126, 34),
    "mira": (26, 188, 156),
    "tessa": (232, 95, 170),
    "borin": (139, 94, 60),
    "kael": (52, 200, 230),
    "sophie": (241, 196, 15),
    "slime": (120, 224, 60),
    "bat": (90, 60, 120),
    "goblin": (100, 130, 40),
    "skeleton": (220, 220, 210),
    "golden-slime": (255, 200, 40),
    "orc-chief": (70, 110, 60),
    "lich": (60, 40, 90),
    "shadow-knight": (45, 45, 60),
    "bomber": (200, 90, 30),
}
OUTLINE = (20, 16, 24)
SKIN = (240, 200, 160)
TRIM = (255, 215, 0)  # elite trim
FRAME = 32
BOSS_FRAME = 48


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes((c[0], c[1], c[2], a))

    def rect(self, x0, y0, x1, y1, c, a=255):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c, a)

    def ellipse(self, cx, cy, rx, ry, c, a=255):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                dx, dy = (x - cx) / max(rx, 0.5), (y - cy) / max(ry, 0.5)
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, c, a)

    def line(self, x0, y0, x1, y1, c, a=255, width=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i // n
            y = y0 + (y1 - y0) * i // n
            self.rect(x - width // 2, y - width // 2, x - width // 2 + width,
                      y - width // 2 + width, c, a)

    def tri(self, p0, p1, p2, c, a=255):
        xs = [p[0] for p in (p0, p1, p2)]
        ys = [p[1] for p in (p0, p1, p2)]

        def side(p, q, x, y):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

        for y in range(min(ys), max(ys) + 1):
            for x in range(min(xs), max(xs) + 1):
                s0, s1, s2 = side(p0, p1, x, y), side(p1, p2, x, y), side(p2, p0, x, y)
                if (s0 >= 0 and s1 >= 0 and s2 >= 0) or (s0 <= 0 and s1 <= 0 and s2 <= 0):
                    self.put(x, y, c, a)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                i = (y * other.w + x) * 4
                if other.px[i + 3]:
                    self.put(ox + x, oy + y, other.px[i:i + 3], other.px[i + 3])

    def fade(self, factor):
        for i in range(3, len(self.px), 4):
            self.px[i] = self.px[i] * factor // 255


def png_bytes(c):
    raw = b"".join(b"\x00" + bytes(c.px[y * c.w * 4:(y + 1) * c.w * 4]) for y in range(c.h))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


class Out:
    def __init__(self, root):
        self.root = root
        self.entries = []

    def write(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def sprite(self, key, canvas, labels=()):
        rel = "art/" + key + ".png"
        self.write(rel, png_bytes(canvas))
        self.entries.append({"key": key, "file": rel, "kind": "sprite", "labels": list(labels)})

    def flipbook(self, key, frames, sec_per_frame, triggers=None):
        size = frames[0].w
        sheet = Canvas(size * len(frames), frames[0].h)
        for i, f in enumerate(frames):
            sheet.blit(f, i * size, 0)
        self.sprite(key + "-sheet", sheet)
        doc = {"sheet": key + "-sheet", "frames": len(frames), "frameWidth": size,
               "frameHeight": frames[0].h, "secPerFrame": sec_per_frame,
               "triggers": triggers or []}
        rel = "art/" + key + ".json"
        self.write(rel, (json.dumps(doc, indent=1, sort_keys=True) + "\n").encode())
        self.entries.append({"key": key, "file": rel, "kind": "data", "labels": ["flipbook"]})

    def manifest(self, name):
        doc = {"assets": sorted(self.entries, key=lambda e: e["key"])}
        self.write(name, (json.dumps(doc, indent=1, sort_keys=True) + "\n").encode())


def darker(c, f=0.6):
    return tuple(int(v * f) for v in c)


# --- fighter silhouettes --------------------------------------------------------------------
# Each draw function paints one frame: pose is (dy, leg, arm, squash) with leg/arm in -2..2.

def humanoid(c, s, body, pose, kind, elite):
    dy, leg, arm, squash = pose
    cx = s // 2
    top = s // 4 + dy + squash
    h = s // 2 - squash
    # legs
    c.rect(cx - 4 + leg, top + h, cx - 1 + leg, s - 2, darker(body))
    c.rect(cx + 1 - leg, top + h, cx + 4 - leg, s - 2, darker(body))
    # body
    c.rect(cx - 5, top + 4, cx + 5, top + h, body)
    c.rect(cx - 5, top + 4, cx + 5, top + 5, OUTLINE)
    # head
    c.ellipse(cx, top + 1, 4, 4 - min(squash, 2), SKIN)
    c.put(cx + 2, top, OUTLINE)
    if elite:
        c.rect(cx - 5, top + h - 2, cx + 5, top + h, TRIM)
        c.rect(cx - 3, top - 4, cx + 4, top - 2, TRIM)
    # kind marks
    hand = (cx + 6 + arm, top + 8 - arm)
    if kind in ("hero", "aldric"):  # sword and cape
        c.rect(cx - 7, top + 5, cx - 5, top + h, darker(body, 0.8))
        c.line(hand[0], hand[1], hand[0] + 4 + arm, hand[1] - 7, (210, 210, 220), width=2)
    elif kind in ("soldier", "borin"):  # spear
        c.line(hand[0], hand[1] + 4, hand[0] + 2 + arm * 2, hand[1] - 10, (160, 110, 60))
        c.rect(hand[0] + 1 + arm * 2, hand[1] - 13, hand[0] + 4 + arm * 2, hand[1] - 10, (200, 200, 210))
    elif kind in ("archer", "mira", "kael"):  # bow
        for i in range(-6, 7):
            c.put(hand[0] + 3 - abs(i) // 3, hand[1] + i, (120, 80, 40))
        c.line(hand[0] + 1, hand[1] - 6, hand[0] + 1, hand[1] + 6, (230, 230, 230))
    elif kind in ("mage", "tessa"):  # pointed hat and staff
        c.tri((cx - 6, top - 2), (cx + 6, top - 2), (cx + 1, top - 10), darker(body, 0.7))
        c.line(hand[0], hand[1] + 5, hand[0], hand[1] - 8, (120, 80, 40))
        c.ellipse(hand[0], hand[1] - 9, 2, 2, (120, 220, 255))
    elif kind in ("healer", "sophie"):  # cross on the robe
        c.rect(cx - 1, top + 6, cx + 2, top + h - 2, (220, 40, 40))
        c.rect(cx - 3, top + 8, cx + 4, top + 10, (220, 40, 40))
    elif kind == "knight":  # helmet and shield
        c.rect(cx - 4, top - 3, cx + 5, top + 1, darker(body, 0.7))
        c.rect(cx + 5 + arm, top + 5, cx + 10 + arm, top + 14, (90, 60, 40))
        c.rect(cx + 6 + arm, top + 6, cx + 9 + arm, top + 13, (200, 170, 60))


def monster(c, s, body, pose, kind):
    dy, leg, arm, squash = pose
    cx = s // 2
    base = s - 2
    if kind in ("slime", "golden-slime"):
        ry = s // 4 - squash // 2 + (1 if leg else 0)
        rx = s // 3 + squash // 2 - (1 if leg else 0)
        c.ellipse(cx, base - ry + dy // 2, rx, ry, body)
        c.ellipse(cx - rx // 2, base - ry - 2 + dy // 2, 2, 2, (255, 255, 255))
        c.put(cx - 3, base - ry + dy // 2, OUTLINE)
        c.put(cx + 3, base - ry + dy // 2, OUTLINE)
        if kind == "golden-slime":
            c.tri((cx - 5, base - 2 * ry), (cx + 5, base - 2 * ry), (cx, base - 2 * ry - 6), TRIM)
    elif kind == "bat":
        y = s // 2 + dy - squash // 2
        flap = 4 if leg > 0 else -2
        c.tri((cx, y), (cx - 13, y - flap), (cx - 5, y + 5), darker(body, 0.8))
        c.tri((cx, y), (cx + 13, y - flap), (cx + 5, y + 5), darker(body, 0.8))
        c.ellipse(cx, y, 5, 5 - min(squash, 3), body)
        c.put(cx - 2, y - 1, (255, 40, 40))
        c.put(cx + 2, y - 1, (255, 40, 40))
    elif kind in ("goblin", "skeleton", "orc-chief", "shadow-knight"):
        big = kind in ("orc-chief", "shadow-knight")
        w = s // 4 if big else s // 6
        top = s // 3 + dy + squash
        c.rect(cx - w + leg, top + s // 3, cx - 1 + leg, base, darker(body))
        c.rect(cx + 1 - leg, top + s // 3, cx + w - leg, base, darker(body))
        thin = 2 if kind == "skeleton" else 0
        c.rect(cx - w + thin, top + 3, cx + w - thin, top + s // 3, body)
        if kind == "skeleton":
            for y in range(top + 5, top + s // 3, 3):
                c.rect(cx - w + 1, y, cx + w - 1, y + 1, OUTLINE)
        c.ellipse(cx, top, w - 1, w - 1 - min(squash, 2), body)
        c.put(cx - 2, top, (255, 60, 30))
        c.put(cx + 2, top, (255, 60, 30))
        if kind == "goblin":  # ears
            c.tri((cx - w, top - 1), (cx - w - 4, top - 4), (cx - w + 1, top + 2), body)
            c.tri((cx + w, top - 1), (cx + w + 4, top - 4), (cx + w - 1, top + 2), body)
        hand = (cx - w - 2 - arm, top + 6 + arm)
        if kind == "orc-chief":  # club and tusks
            c.line(hand[0], hand[1], hand[0] - 4 - arm * 2, hand[1] - 10, (110, 70, 40), width=3)
            c.put(cx - 2, top + 3, (255, 255, 240))
            c.put(cx + 2, top + 3, (255, 255, 240))
        elif kind == "shadow-knight":  # horned helm and blade
            c.tri((cx - w, top - 2), (cx - w - 3, top - 9), (cx - w + 3, top - 3), (160, 20, 40))
            c.tri((cx + w, top - 2), (cx + w + 3, top - 9), (cx + w - 3, top - 3), (160, 20, 40))
            c.line(hand[0], hand[1], hand[0] - 6 - arm * 2, hand[1] - 12, (150, 30, 50), width=2)
        else:
            c.line(hand[0], hand[1], hand[0] - 3 - arm, hand[1] - 6, (170, 170, 170))
    elif kind == "bomber":  # a round bomb with a lit fuse
        r = s // 4 - min(squash, 2)
        y = base - r + dy // 2
        c.ellipse(cx, y, r + 1, r, body)
        c.put(cx - 3, y - 1, (255, 255, 255))
        c.put(cx + 3, y - 1, (255, 255, 255))
        c.line(cx, y - r, cx + 3 + arm, y - r - 5, (120, 100, 80))
        c.ellipse(cx + 3 + arm, y - r - 6, 1 + (1 if leg else 0), 1 + (1 if leg else 0), (255, 220, 60))
    elif kind == "lich":
        top = s // 4 + dy + squash
        c.tri((cx, top), (cx - s // 3, base), (cx + s // 3, base), body)
        c.ellipse(cx, top + 2, 5, 5 - min(squash, 3), (200, 220, 200))
        c.put(cx - 2, top + 2, (60, 255, 120))
        c.put(cx + 2, top + 2, (60, 255, 120))
        hand = (cx - s // 4 - arm, top + 10 + arm)
        c.line(hand[0], hand[1] + 8, hand[0], hand[1] - 12, (90, 70, 50), width=2)
        c.ellipse(hand[0], hand[1] - 13, 3, 3, (60, 255, 120))


ANIMS = {
    # name: (poses, secPerFrame). Every flip-book keeps the default 0.1 s a frame, so the rows'
    # animSpd, walkAnimSpd and atkAnimSpd are the seconds a frame shows, looped or run once.
    "idle": ([(0, 0, 0, 0), (1, 0, 0, 1), (1, 0, 0, 1), (0, 0, 0, 0)], 0.1),
    "walk": ([(0, 2, 0, 0), (-1, 0, 0, 0), (0, -2, 0, 0), (-1, 0, 0, 0)], 0.1),
    # the hit lands on frame 3 (the rows' attackHitFrame)
    "attack": ([(0, 0, -2, 0), (0, 0, -1, 0), (0, 1, 1, 0), (0, 1, 2, 0), (0, 0, 0, 0)], 0.1),
    "die": ([(0, 0, 0, 2), (1, 0, 0, 4), (2, 0, 0, 7), (3, 0, 0, 10)], 0.1),
    "joy": ([(0, 0, 0, 0), (-3, 1, 2, 0), (-5, 0, 2, 0), (-3, -1, 2, 0)], 0.1),
}


def fighter_frames(kind, body, anim, size, is_monster, elite=False):
    poses, spf = ANIMS[anim]
    frames = []
    for i, pose in enumerate(poses):
        c = Canvas(size, size)
        if is_monster:
            monster(c, size, body, pose, kind)
        else:
            humanoid(c, size, body, pose, kind, elite)
        if anim == "die":
            c.fade(255 - i * 55)
        frames.append(c)
    triggers = [{"frame": 3, "name": "hit"}] if anim == "attack" else []
    return frames, spf, triggers


def hero_carried_off(out):
    """The hero's carried-off scene, which a story plays: flying with its arms up, looped, then
    jailed behind bars that close frame by frame, played once (its last frame stays)."""
    body = BODY["hero"]
    flying = []
    for pose in [(0, -2, 2, 0), (0, -3, 2, 0), (0, -2, 2, 0), (0, -1, 2, 0)]:
        c = Canvas(FRAME, FRAME)
        humanoid(c, FRAME, body, pose, "hero", False)
        flying.append(c)
    out.flipbook("player/hero/hero-flying", flying, 0.1)
    jailed = []
    for bars in range(1, 5):
        c = Canvas(FRAME, FRAME)
        humanoid(c, FRAME, body, (0, 0, 0, 0), "hero", False)
        for b in range(bars):
            x = 5 + b * 7
            c.rect(x, 2, x + 2, FRAME - 1, (90, 90, 100))
        c.rect(2, 2, FRAME - 2, 4, (90, 90, 100))
        jailed.append(c)
    out.flipbook("player/hero/hero-jailed", jailed, 0.1)


def icon_of(frames):
    return frames[0]


def fighters(out):
    tables = [("PlayerParamTable", "player", False), ("UniquePlayerParamTable", "unique", False),
              ("MonsterParamTable", "monster", True)]
    bosses = set()
    for t in ("StageTable", "StageTable_hard"):
        for row in load_rows(t):
            for b in row.get("bosses", []):
                bosses.add(b["bossKey"])
    for table, folder, is_monster in tables:
        for row in load_rows(table):
            key = row["key"]
            body = BODY[key]
            size = BOSS_FRAME if key in bosses else FRAME
            looks = [("%s/%s/%s" % (folder, key, key), False)]
            if table == "PlayerParamTable":
                looks.append(("%s/%s-elite/%s-elite" % (folder, key, key), True))
            anims = ["idle", "walk", "attack", "die"]
            if table == "PlayerParamTable" and row.get("index") == 15:
                anims.append("joy")
            for prefix, elite in looks:
                for anim in anims:
                    frames, spf, triggers = fighter_frames(key, body, anim, size, is_monster, elite)
                    out.flipbook(prefix + "-" + anim, frames, spf, triggers)
                    if anim == "idle":
                        out.sprite(prefix + "-icon", icon_of(frames), ["icon"])


def load_rows(table):
    with open(os.path.join(ROOT, "data", "master", table + ".json")) as f:
        return json.load(f)["rows"]


# --- effects, projectiles, backgrounds ----------------------------------------------------

def effects(out):
    def burst(colour, n, size=32, rays=8):
        frames = []
        for i in range(n):
            c = Canvas(size, size)
            r = 3 + i * (size // 2 - 4) // max(n - 1, 1)
            for k in range(rays):
                dx = [1, 1, 0, -1, -1, -1, 0, 1][k % 8]
                dy = [0, 1, 1, 1, 0, -1, -1, -1][k % 8]
                c.line(size // 2 + dx * r // 2, size // 2 + dy * r // 2, size // 2 + dx * r,
                       size // 2 + dy * r, colour, 255 - i * 50, 2)
            c.ellipse(size // 2, size // 2, max(1, 4 - i), max(1, 4 - i), (255, 255, 255),
                      255 - i * 50)
            frames.append(c)
        return frames

    def blob(colour, n, size=48):
        frames = []
        for i in range(n):
            c = Canvas(size, size)
            r = 4 + i * (size // 2 - 6) // max(n - 1, 1)
            c.ellipse(size // 2, size // 2, r, r, colour, 230 - i * 40)
            c.ellipse(size // 2, size // 2, r // 2, r // 2, (255, 250, 200), 230 - i * 40)
            frames.append(c)
        return frames

    hits = {
        "hit-slash": (240, 240, 255), "hit-bow": (230, 200, 120), "hit-fire": (255, 120, 30),
        "hit-ice": (140, 220, 255), "hit-heal": (90, 255, 120), "hit-holy": (255, 250, 170),
        "hit-bite": (220, 40, 60), "hit-crash": (200, 170, 120), "hit-lightning": (255, 255, 80),
    }
    for name, colour in hits.items():
        out.flipbook("effect/" + name, burst(colour, 4), 0.05)
    for name, colour in {"explosion": (255, 140, 40), "ice-explosion": (150, 220, 255),
                         "rock-explosion": (170, 140, 100), "arrow-explosion": (255, 200, 90),
                         "elite-thunder": (255, 255, 120), "warp": (180, 120, 255)}.items():
        out.flipbook("effect/" + name, blob(colour, 5), 0.06)
    coin = Canvas(16, 16)
    coin.ellipse(8, 8, 6, 6, (240, 190, 30))
    coin.ellipse(8, 8, 4, 4, (255, 225, 90))
    coin.rect(7, 5, 9, 11, (200, 150, 20))
    out.sprite("effect/coin", coin)
    spark = Canvas(8, 8)
    spark.ellipse(4, 4, 3, 3, (255, 255, 255))
    out.sprite("effect/particle", spark)
    for name, colour in {"fireball": (255, 110, 20), "bomb": (40, 40, 50), "rock": (130, 110, 90),
                         "arrow": (150, 100, 50), "spell": (150, 110, 255)}.items():
        c = Canvas(16, 16)
        if name == "arrow":
            c.line(1, 8, 13, 8, colour)
            c.tri((15, 8), (11, 5), (11, 11), (220, 220, 230))
        else:
            c.ellipse(8, 8, 6, 6, colour)
            c.ellipse(6, 6, 2, 2, (255, 255, 255), 180)
            if name == "bomb":
                c.line(10, 3, 13, 0, (250, 200, 60))
        out.sprite("projectile/" + name, c)


def backgrounds(out):
    skies = [((70, 110, 170), (150, 190, 230), (70, 120, 60)),
             ((60, 40, 80), (140, 90, 120), (80, 60, 50)),
             ((20, 20, 40), (60, 50, 90), (50, 50, 60))]
    for i, (top, bottom, ground) in enumerate(skies):
        w, h = 180, 320
        c = Canvas(w, h)
        for y in range(h):
            f = y / (h - 1)
            col = tuple(int(top[k] + (bottom[k] - top[k]) * f) for k in range(3))
            c.rect(0, y, w, y + 1, col)
        c.rect(0, h * 3 // 4, w, h, ground)
        # Far hills. The tiles lie side by side, so a hill cut by one edge goes on past the
        # other: each is drawn once more a tile's width away, and the two ends meet without a
        # step.
        for x in range(0, w, 30):
            for shift in (-w, 0, w):
                c.ellipse(x + 15 + shift, h * 3 // 4, 22, 14 + (x // 30) % 3 * 4,
                          darker(ground, 0.8))
        out.sprite("bg/stage%d" % i, c, ["background"])
    c = Canvas(180, 320)
    c.rect(0, 0, 180, 320, (50, 35, 25))
    for y in range(0, 320, 20):
        c.rect(0, y, 180, y + 2, (35, 25, 18))
    out.sprite("bg/bar", c, ["background"])
    # One tile per event, named after the event's row ("event/<id>-<key>/bg-tile"); the game
    # builds the event's background set from it.
    event_skies = [((40, 70, 110), (120, 160, 200), (60, 90, 50)),
                   ((110, 70, 30), (220, 170, 90), (120, 90, 40)),
                   ((30, 20, 40), (90, 60, 80), (60, 45, 40))]
    for row in load_rows("GameEventTable"):
        top, bottom, ground = event_skies[row["eventId"] % len(event_skies)]
        w, h = 180, 320
        c = Canvas(w, h)
        for y in range(h):
            f = y / (h - 1)
            col = tuple(int(top[k] + (bottom[k] - top[k]) * f) for k in range(3))
            c.rect(0, y, w, y + 1, col)
        c.rect(0, h * 3 // 4, w, h, ground)
        for x in range(0, w, 45):  # walls and towers along the ground
            c.rect(x + 8, h * 3 // 4 - 26 - (x // 45) % 2 * 14, x + 30, h * 3 // 4, darker(ground, 0.7))
        prefix = "event/%d-%s/" % (row["eventId"], row["key"])
        out.sprite(prefix + "bg-tile", c, ["background"])
        # The blood moon the defence shows over a big wave: a red moon in a reddened sky.
        c = Canvas(w, h)
        for y in range(h * 3 // 4):
            c.rect(0, y, w, y + 1, (150, 20, 30), 90)
        c.ellipse(w * 2 // 3, h // 6, 22, 22, (200, 30, 40))
        c.ellipse(w * 2 // 3 - 5, h // 6 - 4, 17, 17, (235, 70, 60))
        out.sprite(prefix + "bg-blood", c, ["background"])
        # The event's banner on its row of the event tab and on its page.
        out.sprite(prefix + "event_banner", event_banner(top, bottom, ground, row["eventId"]),
                   ["event"])
    # The banners of the backend's calendars and limited bosses: the row's banner under
    # "<key>/event_banner", the calendar's picture under its resource path.
    for path, colours in (("spring2026/event_banner", ((200, 110, 150), (250, 210, 225), (90, 150, 70))),
                          ("event/login/spring2026", ((200, 110, 150), (250, 210, 225), (90, 150, 70))),
                          ("spring2026_boss/event_banner", ((60, 30, 80), (150, 70, 120), (40, 30, 50)))):
        out.sprite(path, event_banner(*colours, 3 if "boss" in path else 4), ["event"])


def event_banner(top, bottom, ground, seed):
    """A 300 x 100 banner: a sky running from `top` to `bottom` across, a ground strip, a row of
    flags whose count tells the banners apart, and a light frame."""
    w, h = 300, 100
    c = Canvas(w, h)
    for x in range(w):
        f = x / (w - 1)
        c.rect(x, 0, x + 1, h, tuple(int(top[k] + (bottom[k] - top[k]) * f) for k in range(3)))
    c.rect(0, h * 3 // 4, w, h, ground)
    flags = 3 + seed % 4
    for i in range(flags):
        x = 20 + i * (w - 40) // max(1, flags - 1)
        c.rect(x, h // 4, x + 3, h * 3 // 4, darker(ground, 0.6))
        c.rect(x + 3, h // 4, x + 22, h // 4 + 12, (240, 220, 120))
    c.ellipse(w - 40, 22, 12, 12, (255, 240, 190))
    c.rect(0, 0, w, 3, (255, 255, 255), 160)
    c.rect(0, h - 3, w, h, (255, 255, 255), 160)
    c.rect(0, 0, 3, h, (255, 255, 255), 160)
    c.rect(w - 3, 0, w, h, (255, 255, 255), 160)
    return c


# --- UI ---------------------------------------------------------------------------------

def framed(w, h, fill, edge, radius=3):
    c = Canvas(w, h)
    c.rect(radius, 0, w - radius, h, edge)
    c.rect(0, radius, w, h - radius, edge)
    c.rect(radius, 2, w - radius, h - 2, fill)
    c.rect(2, radius, w - 2, h - radius, fill)
    return c


def ui(out):
    out.sprite("ui/panel", framed(48, 48, (40, 36, 52), (200, 180, 120)), ["ui"])
    out.sprite("ui/panel-dark", framed(48, 48, (20, 18, 28), (120, 110, 90)), ["ui"])
    out.sprite("ui/button", framed(64, 24, (70, 130, 200), (20, 40, 80)), ["ui"])
    out.sprite("ui/button-pressed", framed(64, 24, (50, 100, 160), (20, 40, 80)), ["ui"])
    out.sprite("ui/button-disabled", framed(64, 24, (110, 110, 110), (60, 60, 60)), ["ui"])
    # White, so that each bar's own tint (player, monster, stamina) shows as it is.
    out.sprite("ui/hp-bar", framed(32, 6, (255, 255, 255), (110, 110, 110), 1), ["ui"])
    out.sprite("ui/hp-bar-back", framed(32, 6, (40, 40, 40), (10, 10, 10), 1), ["ui"])
    # The three looks of a cost button: normal, yellow (first level), red (a tenth level).
    for name, fill, edge in (("cost-normal", (60, 150, 80), (20, 60, 30)),
                             ("cost-yellow", (235, 190, 40), (110, 80, 10)),
                             ("cost-red", (215, 65, 50), (90, 20, 15))):
        out.sprite("ui/" + name, framed(64, 24, fill, edge), ["ui"])
    # A padlock: the mark of a locked row or tab.
    c = Canvas(16, 16)
    c.rect(4, 1, 12, 3, (200, 200, 210))
    c.rect(4, 1, 6, 8, (200, 200, 210))
    c.rect(10, 1, 12, 8, (200, 200, 210))
    c.rect(2, 7, 14, 15, (235, 190, 40))
    c.rect(7, 10, 9, 13, (60, 40, 10))
    out.sprite("ui/lock", c, ["ui"])
    # The tap guides' finger (raised and pressing) and the arrow guide's arrow.
    for name, dy in (("finger", 0), ("finger-press", 3)):
        c = Canvas(24, 32)
        c.rect(9, 2 + dy, 15, 20 + dy, (250, 225, 200))
        c.ellipse(12, 3 + dy, 3, 3, (250, 225, 200))
        c.rect(5, 14 + dy, 19, 30, (250, 225, 200))
        c.rect(9, 2 + dy, 10, 20 + dy, (120, 90, 70))
        c.rect(5, 29, 19, 30, (120, 90, 70))
        if dy:
            c.ellipse(12, 2, 6, 2, (255, 255, 255), 160)
        out.sprite("ui/" + name, c, ["ui"])
    c = Canvas(24, 24)
    c.rect(8, 0, 16, 12, (255, 210, 60))
    c.tri((0, 11), (24, 11), (12, 23), (255, 210, 60))
    out.sprite("ui/arrow-down", c, ["ui"])
    # The fold signs of a section header: plus when shut, minus when open.
    for name, vertical in (("plus", True), ("minus", False)):
        c = Canvas(16, 16)
        c.ellipse(8, 8, 7, 7, (255, 255, 255))
        c.ellipse(8, 8, 6, 6, (90, 80, 130))
        c.rect(4, 7, 12, 9, (255, 255, 255))
        if vertical:
            c.rect(7, 4, 9, 12, (255, 255, 255))
        out.sprite("common/" + name, c, ["ui"])
    for name, colour in {"badge-new": (230, 60, 60), "badge-info": (50, 160, 230),
                         "badge-ok": (60, 200, 90)}.items():
        c = Canvas(16, 16)
        c.ellipse(8, 8, 7, 7, (255, 255, 255))
        c.ellipse(8, 8, 6, 6, colour)
        c.rect(7, 4, 9, 9, (255, 255, 255))
        c.rect(7, 10, 9, 12, (255, 255, 255))
        out.sprite("ui/" + name, c, ["ui"])


# Item icons: a frame and a star by rarity (Trash .. God), the two extra outlines of the top
# rarities and the markers of a reward's meta kind.
RARITY_COLOURS = [(150, 150, 150), (90, 200, 90), (70, 140, 255), (200, 90, 255),
                  (255, 170, 40), (255, 80, 80)]


def item_icon_parts(out):
    for i, colour in enumerate(RARITY_COLOURS):
        out.sprite("ui/item-frame-%d" % i, framed(48, 48, darker(colour, 0.35), colour, 4), ["ui"])
        c = Canvas(12, 12)
        c.tri((6, 0), (1, 10), (11, 10), colour)
        c.tri((0, 4), (12, 4), (6, 9), colour)
        out.sprite("ui/star-%d" % i, c, ["ui"])
    for name, colour in (("outline-illusion", RARITY_COLOURS[4]), ("outline-god", RARITY_COLOURS[5])):
        c = Canvas(48, 48)
        c.rect(0, 0, 48, 2, colour)
        c.rect(0, 46, 48, 48, colour)
        c.rect(0, 0, 2, 48, colour)
        c.rect(46, 0, 48, 48, colour)
        out.sprite("ui/" + name, c, ["ui"])
    for name, colour in (("buff", (60, 200, 90)), ("question", (50, 160, 230))):
        c = Canvas(12, 12)
        c.ellipse(6, 6, 5, 5, colour)
        c.rect(5, 3, 7, 9, (255, 255, 255))
        out.sprite("ui/meta/" + name, c, ["ui"])


# Story portraits: a body per character (the story characters' rows and the unique soldiers), and
# the parts every portrait shares: faces by FaceType, three mouth frames (0 closed), four eye
# frames (0 open, 3 closed), a tear and the gate keeper's two helmets.
def portrait_parts(out):
    skins = [(250, 225, 200), (235, 205, 175), (210, 170, 140)]
    keys = [row["key"] for row in load_rows("StoryCharaTable")]
    keys += ["unique-" + row["key"] for row in load_rows("UniquePlayerParamTable")]
    for i, key in enumerate(keys):
        colour = RARITY_COLOURS[i % len(RARITY_COLOURS)]
        c = Canvas(240, 360)
        c.rect(40, 200, 200, 360, darker(colour, 0.8))
        c.rect(60, 190, 180, 220, darker(colour, 0.6))
        c.ellipse(120, 120, 70, 80, skins[i % len(skins)])
        c.ellipse(120, 60, 78, 40, darker(colour, 0.5))
        c.rect(42, 60, 60, 170, darker(colour, 0.5))
        c.rect(180, 60, 198, 170, darker(colour, 0.5))
        out.sprite("portraits/body-" + key, c, ["portrait"])
    brows = {0: (0, 0), 1: (-4, 4), 2: (4, -4), 3: (0, 0), 4: (6, 6), 5: (8, -8), 6: (0, 0), 7: (0, 0)}
    for face, (left, right) in brows.items():
        c = Canvas(240, 360)
        c.line(80, 92 + left, 104, 92 - left, (70, 50, 40), 255, 3)
        c.line(136, 92 - right, 160, 92 + right, (70, 50, 40), 255, 3)
        if face == 1:
            c.ellipse(84, 150, 10, 5, (255, 150, 150), 160)
            c.ellipse(156, 150, 10, 5, (255, 150, 150), 160)
        if face == 4:
            c.rect(86, 124, 90, 150, (120, 180, 255), 200)
        out.sprite("portraits/face-%d" % face, c, ["portrait"])
    for i, h in enumerate((2, 7, 12)):
        c = Canvas(240, 360)
        c.ellipse(120, 165, 14, max(1, h // 2), (150, 60, 60))
        out.sprite("portraits/mouth-%d" % i, c, ["portrait"])
    for i, h in enumerate((9, 6, 3, 1)):
        c = Canvas(240, 360)
        for x in (92, 148):
            c.ellipse(x, 115, 10, h, (40, 40, 60))
        out.sprite("portraits/eye-%d" % i, c, ["portrait"])
    c = Canvas(240, 360)
    c.rect(50, 20, 190, 150, (150, 150, 165))
    c.rect(70, 105, 170, 118, (40, 40, 50))
    out.sprite("portraits/helmet-closed", c, ["portrait"])
    c = Canvas(240, 360)
    c.rect(50, 20, 190, 60, (150, 150, 165))
    out.sprite("portraits/helmet-open", c, ["portrait"])


def gem(c, colour):
    c.tri((8, 2), (2, 7), (14, 7), darker(colour, 1.0))
    c.tri((2, 7), (14, 7), (8, 14), darker(colour, 0.7))


def icons(out):
    shapes = {
        "coin": ("coin", (240, 190, 30)), "gem": ("gem", (60, 200, 120)),
        "dia": ("gem", (120, 210, 255)), "emerald": ("gem", (30, 170, 80)),
        "soldier_exp": ("orb", (120, 160, 255)), "soldier_ap": ("orb", (255, 140, 60)),
        "medal": ("coin", (210, 120, 40)), "food": ("orb", (230, 90, 60)),
        "soldier_exp_ticket": ("card", (120, 160, 255)), "free": ("card", (200, 200, 200)),
        "secret_boss_ticket": ("card", (160, 40, 80)), "immortal_potion": ("flask", (255, 80, 200)),
        "status_point": ("star", (255, 220, 60)),
    }
    for row in load_rows("CurrencyTable"):
        shape, colour = shapes.get(row["key"], ("orb", (200, 200, 200)))
        c = Canvas(16, 16)
        if shape == "coin":
            c.ellipse(8, 8, 7, 7, darker(colour, 0.7))
            c.ellipse(8, 8, 5, 5, colour)
        elif shape == "gem":
            gem(c, colour)
        elif shape == "card":
            c.rect(2, 4, 14, 12, colour)
            c.rect(4, 6, 12, 7, (255, 255, 255))
        elif shape == "flask":
            c.rect(6, 2, 10, 6, (200, 200, 220))
            c.ellipse(8, 10, 5, 5, colour)
        elif shape == "star":
            c.tri((8, 1), (3, 13), (13, 13), colour)
            c.tri((1, 6), (15, 6), (8, 12), colour)
        else:
            c.ellipse(8, 8, 6, 6, colour)
            c.ellipse(6, 6, 2, 2, (255, 255, 255))
        for key in ("items/icon-" + row["key"], "items/currencies/icon-" + row["key"]):
            out.sprite(key, c, ["icon"])
    # Each event's own gem and ticket (made by the master data from the event rows).
    for event in load_rows("GameEventTable"):
        eid = event["eventId"]
        gem_icon = Canvas(16, 16)
        gem(gem_icon, (230, 90, 160))
        ticket = Canvas(16, 16)
        ticket.rect(2, 4, 14, 12, (230, 90, 160))
        ticket.rect(4, 6, 12, 7, (255, 255, 255))
        for kind, c in (("event-gem-%d" % eid, gem_icon), ("event-ticket-%d" % eid, ticket)):
            for key in ("items/icon-" + kind, "items/currencies/icon-" + kind):
                out.sprite(key, c, ["icon"])
    # The other rewards and the party-slot unlocks the bar's purchase rows show: a tile in the
    # kind's colour with a white mark (a roof for lodging, a banner for a party slot).
    marks = {"expand_lodging": "roof", "expand_lodging_3": "roof"}
    other_colours = {"roof": (180, 120, 70), "banner": (70, 140, 220), "dot": (150, 110, 200)}
    others = [(r["key"], marks.get(r["key"], "dot")) for r in load_rows("OtherRewardTable")]
    others += [(r["key"], "banner") for r in load_rows("UnlockFormingTable")]
    for key, mark in others:
        c = Canvas(16, 16)
        c.rect(1, 1, 15, 15, darker(other_colours[mark], 0.7))
        c.rect(2, 2, 14, 14, other_colours[mark])
        if mark == "roof":
            c.tri((8, 3), (3, 8), (13, 8), (255, 255, 255))
            c.rect(5, 8, 11, 13, (255, 255, 255))
        elif mark == "banner":
            c.rect(5, 3, 6, 13, (255, 255, 255))
            c.rect(6, 3, 12, 8, (255, 255, 255))
        else:
            c.ellipse(8, 8, 3, 3, (255, 255, 255))
        out.sprite("items/others/icon-" + key, c, ["icon"])
    rarity_colours = [(150, 150, 150), (90, 200, 90), (70, 140, 255), (200, 90, 255),
                      (255, 170, 40), (255, 80, 80)]
    seen = set()
    for row in load_rows("ChestSampleTable"):
        icon = row["iconKey"]
        if icon in seen:
            continue
        seen.add(icon)
        colour = rarity_colours[max(0, min(5, int(row.get("rarityType", 0))))]
        c = Canvas(24, 24)
        c.rect(2, 8, 22, 21, (120, 80, 40))
        c.rect(2, 5, 22, 10, colour)
        c.rect(2, 13, 22, 15, colour)
        c.rect(10, 11, 14, 17, (250, 220, 80))
        out.sprite("items/chests/" + icon, c, ["icon"])
    skill_colours = [(255, 110, 30), (90, 200, 255), (255, 230, 80), (120, 255, 140)]
    for row in load_rows("SkillTable"):
        i = int(row["index"])
        c = framed(24, 24, darker(skill_colours[i % 4], 0.5), (230, 220, 180))
        c.ellipse(12, 12, 6, 6, skill_colours[i % 4])
        c.line(7, 17, 17, 7, (255, 255, 255))
        out.sprite(row["icon"], c, ["icon"])


# The unit screens: an icon per special ability and unique soldier ability (rarity frame, a mark
# coloured by its ability type), the draw, reset and level-limit-break items, the ability row frames, the level-up
# popup's frame and the draw's two effects.
def unit_screens(out):
    with open(os.path.join(ROOT, "data", "master", "SoldierAbilityTable.json")) as f:
        table = json.load(f)
    rows = list(table["rows"])
    for each in table["playerIndex2abilities"]:
        rows += each.get("rows", []) + each.get("randomRows", [])
    # The unique soldiers' abilities, shown on the recruit choice's panels.
    with open(os.path.join(ROOT, "data", "master", "UniqueSoldierAbilityTable.json")) as f:
        rows += json.load(f)["rows"]
    seen = set()
    for row in rows:
        if row["key"] in seen:
            continue
        seen.add(row["key"])
        rarity = max(0, min(5, int(row.get("rarityType", 0))))
        colour = RARITY_COLOURS[rarity]
        kind = int(row.get("abilityType", 0))
        mark = ((kind * 67) % 200 + 55, (kind * 131) % 200 + 55, (kind * 29) % 200 + 55)
        c = framed(24, 24, darker(colour, 0.35), colour)
        if int(row.get("acquireType", 0)) == 1:
            c.tri((12, 4), (5, 18), (19, 18), mark)
        else:
            c.ellipse(12, 12, 6, 6, mark)
        out.sprite("items/abilities/" + row["key"], c, ["icon"])
    c = framed(24, 24, (40, 30, 70), (200, 90, 255))
    c.rect(8, 6, 16, 18, (250, 250, 250))
    c.rect(10, 8, 14, 12, (200, 90, 255))
    c.rect(11, 14, 13, 16, (200, 90, 255))
    out.sprite("items/others/random-ability", c, ["icon"])
    c = framed(24, 24, (50, 40, 40), (230, 120, 60))
    c.ellipse(12, 12, 7, 7, (230, 120, 60))
    c.ellipse(12, 12, 4, 4, (50, 40, 40))
    c.tri((15, 3), (21, 7), (15, 11), (230, 120, 60))
    out.sprite("items/others/reset-ability", c, ["icon"])
    c = framed(24, 24, (60, 40, 20), (255, 200, 60))
    c.tri((12, 3), (4, 13), (20, 13), (255, 200, 60))
    c.rect(9, 13, 15, 21, (255, 200, 60))
    out.sprite("items/others/level_limit_break", c, ["icon"])
    out.sprite("ui/unit/ability-row", framed(68, 15, (50, 44, 68), (120, 110, 150)), ["ui"])
    out.sprite("ui/unit/ability-row-tall", framed(68, 16, (56, 48, 78), (160, 140, 200)), ["ui"])
    out.sprite("ui/unit/lvup-frame", framed(56, 18, (40, 32, 56), (255, 215, 100), 4), ["ui"])
    for name, colour, rays in (("draw-normal", (140, 200, 255), 8), ("draw-epic", (255, 140, 240), 16)):
        c = Canvas(48, 48)
        c.ellipse(24, 24, 20, 20, darker(colour, 0.5), 120)
        c.ellipse(24, 24, 12, 12, colour, 200)
        for i in range(rays):
            a = 2 * math.pi * i / rays
            c.line(24, 24, int(24 + 23 * math.cos(a)), int(24 + 23 * math.sin(a)), colour)
        out.sprite("effect/unit/" + name, c, ["effect"])


# The soldier screens: a cell's frame, its four decorations (one per rarity band), the sheen of
# the two top rarities, the pedestal, the marks (immortal, favourite, check box and tick) and the
# rank gauges of the status rows (the bar of each rank and its empty back).
def soldier_screens(out):
    out.sprite("ui/soldier/cell-frame", framed(54, 70, (0, 0, 0), (255, 255, 255), 5), ["ui"])
    for i, rays in enumerate((1, 2, 3, 5)):
        c = Canvas(50, 6)
        for k in range(rays):
            x = 25 + (k - (rays - 1) / 2.0) * 9
            c.ellipse(int(x), 3, 3, 2, (255, 255, 255))
        c.rect(2, 2, 48, 4, (255, 255, 255), 160)
        out.sprite("ui/soldier/decoration-%d" % i, c, ["ui"])
    c = Canvas(54, 70)
    for k in range(0, 124, 8):
        c.line(k - 54, 70, k, 0, (255, 255, 255), 90)
    out.sprite("ui/soldier/sheen", c, ["ui"])
    c = Canvas(38, 5)
    c.ellipse(19, 2, 18, 2, (255, 255, 255))
    out.sprite("ui/soldier/pedestal", c, ["ui"])
    c = Canvas(16, 16)
    c.ellipse(8, 8, 7, 7, (250, 220, 120))
    c.ellipse(8, 8, 4, 4, (255, 250, 230))
    out.sprite("ui/soldier/immortal", c, ["ui"])
    c = Canvas(16, 16)
    c.ellipse(5, 6, 4, 4, (240, 80, 120))
    c.ellipse(11, 6, 4, 4, (240, 80, 120))
    c.tri((1, 7), (15, 7), (8, 15), (240, 80, 120))
    out.sprite("ui/soldier/favorite", c, ["ui"])
    out.sprite("ui/soldier/check-box", framed(16, 16, (30, 30, 40), (230, 230, 230), 2), ["ui"])
    c = Canvas(16, 16)
    c.line(3, 8, 7, 12, (90, 230, 110))
    c.line(7, 12, 13, 3, (90, 230, 110))
    c.line(3, 9, 7, 13, (90, 230, 110))
    c.line(7, 13, 13, 4, (90, 230, 110))
    out.sprite("ui/soldier/check", c, ["ui"])
    # A party place's plus sign in its circle (open and locked).
    for name, edge in (("plus-circle", (230, 230, 240)), ("plus-circle-off", (110, 110, 120))):
        c = Canvas(32, 32)
        c.ellipse(16, 16, 15, 15, edge)
        c.ellipse(16, 16, 13, 13, (40, 40, 52))
        out.sprite("ui/soldier/" + name, c, ["ui"])
    c = Canvas(16, 16)
    c.rect(6, 1, 10, 15, (255, 255, 255))
    c.rect(1, 6, 15, 10, (255, 255, 255))
    out.sprite("ui/soldier/plus", c, ["ui"])


# The body-part collection: the fallen giant's 31 parts, each a shape at its place on a 48x80
# figure (x0, y0, x1, y1, ellipse?), in part order. The figure screen draws part i over the
# grey outline when it is held; the artifact's icon shows the part alone, centred.
DEAD_PART_SHAPES = [
    (18, 2, 30, 14, True), (20, 12, 28, 17, True), (20, 6, 23, 9, True), (25, 6, 28, 9, True),
    (22, 17, 26, 21, False), (23, 21, 25, 44, False), (17, 23, 31, 33, True), (25, 25, 29, 29, True),
    (18, 26, 22, 32, True), (24, 33, 30, 37, True), (18, 34, 24, 39, True),
    (12, 20, 18, 25, True), (30, 20, 36, 25, True), (10, 25, 15, 35, False), (33, 25, 38, 35, False),
    (8, 35, 13, 45, False), (35, 35, 40, 45, False), (6, 45, 12, 50, True), (36, 45, 42, 50, True),
    (17, 42, 31, 49, True), (16, 49, 22, 58, False), (26, 49, 32, 58, False),
    (16, 58, 22, 62, True), (26, 58, 32, 62, True), (17, 62, 21, 72, False), (27, 62, 31, 72, False),
    (14, 72, 22, 76, True), (26, 72, 34, 76, True), (23, 44, 25, 56, False),
    (2, 14, 14, 24, True), (34, 14, 46, 24, True),
]


def dead_parts(out):
    bone = (225, 215, 190)
    edge = (120, 105, 80)
    fig = Canvas(48, 80)
    for x0, y0, x1, y1, round_ in DEAD_PART_SHAPES:
        if round_:
            fig.ellipse((x0 + x1) // 2, (y0 + y1) // 2, max(1, (x1 - x0) // 2), max(1, (y1 - y0) // 2), (70, 70, 80))
        else:
            fig.rect(x0, y0, x1, y1, (70, 70, 80))
    out.sprite("ui/dead-parts/figure", fig, ["ui"])
    for i, (x0, y0, x1, y1, round_) in enumerate(DEAD_PART_SHAPES):
        part = Canvas(48, 80)
        icon = Canvas(16, 16)
        w, h = x1 - x0, y1 - y0
        scale = 12.0 / max(w, h, 1)
        iw, ih = max(2, int(w * scale)), max(2, int(h * scale))
        ix0, iy0 = 8 - iw // 2, 8 - ih // 2
        if round_:
            part.ellipse((x0 + x1) // 2, (y0 + y1) // 2, max(1, w // 2), max(1, h // 2), bone)
            icon.ellipse(8, 8, max(1, iw // 2 + 1), max(1, ih // 2 + 1), edge)
            icon.ellipse(8, 8, max(1, iw // 2), max(1, ih // 2), bone)
        else:
            part.rect(x0, y0, x1, y1, bone)
            icon.rect(ix0 - 1, iy0 - 1, ix0 + iw + 1, iy0 + ih + 1, edge)
            icon.rect(ix0, iy0, ix0 + iw, iy0 + ih, bone)
        out.sprite("ui/dead-parts/remains-%02d" % i, part, ["ui"])
        out.sprite("items/artifacts/icon-dead_part_%02d" % i, icon, ["icon"])


# The artifacts' icons the reward popups and chest screens show: a rarity frame round a stone
# whose cut and colour follow the artifact's ability kind.
def artifact_icons(out):
    # The event shop's artifacts are event goods: their icons live with the event's items.
    rows = [(r, "items/events/icon-" if t == "EventShopArtifactTable" else "items/artifacts/icon-")
            for t in ("ArtifactTable", "ShopArtifactTable", "EventArtifactTable",
                      "EventShopArtifactTable") for r in load_rows(t)]
    for row, prefix in rows:
        if row["key"].startswith("dead_part_"):
            continue  # the body parts' icons are their drawings (dead_parts)
        rarity = max(0, min(5, int(row.get("rarityType", 0))))
        kind = int(row.get("abilityType", 0))
        mark = ((kind * 53) % 180 + 75, (kind * 97) % 180 + 75, (kind * 31) % 180 + 75)
        c = framed(24, 24, darker(RARITY_COLOURS[rarity], 0.35), RARITY_COLOURS[rarity])
        if kind % 2 == 0:
            c.tri((12, 4), (5, 19), (19, 19), mark)
        else:
            c.ellipse(12, 12, 7, 7, mark)
        c.ellipse(10, 10, 2, 2, (255, 255, 255))
        out.sprite(prefix + row["key"], c, ["icon"])


# The missions screen: the receive button's three looks, a pass step's marker (reached or not),
# the premium pass's status plate, the received tick and the glow behind a reward to collect.
def mission_screens(out):
    for name, fill, edge in (("btn-not-completed", (110, 110, 120), (50, 50, 60)),
                             ("btn-receive", (235, 170, 40), (110, 70, 10)),
                             ("btn-received", (60, 90, 70), (25, 45, 30))):
        out.sprite("ui/mission/" + name, framed(64, 24, fill, edge), ["ui"])
    for name, fill in (("step-reached", (255, 200, 60)), ("step-not-reached", (90, 90, 105))):
        c = Canvas(24, 24)
        c.ellipse(12, 12, 11, 11, darker(fill, 0.5))
        c.ellipse(12, 12, 9, 9, fill)
        out.sprite("ui/mission/" + name, c, ["ui"])
    out.sprite("ui/mission/pass-non-purchase", framed(48, 16, (70, 70, 80), (140, 140, 150)),
               ["ui"])
    out.sprite("ui/mission/pass-purchased", framed(48, 16, (200, 140, 30), (255, 220, 120)),
               ["ui"])
    c = Canvas(24, 24)
    c.ellipse(12, 12, 11, 11, (40, 170, 80), 200)
    for i in range(5):
        c.rect(5 + i, 11 + i, 7 + i, 13 + i, (255, 255, 255))
    for i in range(9):
        c.rect(9 + i, 15 - i, 11 + i, 17 - i, (255, 255, 255))
    out.sprite("ui/mission/received-mark", c, ["ui"])
    c = Canvas(32, 32)
    for r, a in ((15, 60), (12, 100), (9, 140)):
        c.ellipse(16, 16, r, r, (255, 230, 120), a)
    out.sprite("ui/mission/back-light", c, ["ui"])
    # The time attack's ranking badges: a shield in the tier's colour, one to three bars.
    tiers = [("bronze", (190, 120, 60)), ("silver", (200, 205, 215)), ("gold", (250, 200, 50)),
             ("platinum", (150, 230, 220)), ("masters", (200, 90, 230)),
             ("diamond", (120, 200, 255))]
    for tier, (name, colour) in enumerate(tiers):
        for grade in range(3):
            c = Canvas(24, 24)
            c.rect(3, 2, 21, 14, darker(colour, 0.6))
            c.tri((3, 13), (21, 13), (12, 23), darker(colour, 0.6))
            c.rect(5, 4, 19, 14, colour)
            c.tri((5, 13), (19, 13), (12, 20), colour)
            for bar in range(grade + 1):
                c.rect(8, 6 + 3 * bar, 16, 8 + 3 * bar, (255, 255, 255))
            out.sprite("ui/ranking/%s%d" % (name, grade), c, ["ui"])
    # The potions the missions and the pass hand out: a flask in the potion's colour.
    flask_colours = [(230, 70, 60), (80, 190, 255), (250, 200, 40)]
    for row in load_rows("PotionTable"):
        colour = flask_colours[int(row["index"]) % len(flask_colours)]
        c = Canvas(16, 16)
        c.rect(6, 1, 10, 3, (150, 110, 70))
        c.rect(6, 3, 10, 7, (210, 210, 230))
        c.ellipse(8, 10, 5, 5, darker(colour, 0.6))
        c.ellipse(8, 10, 4, 4, colour)
        c.ellipse(6, 8, 1, 1, (255, 255, 255))
        out.sprite("items/potions/" + row["key"], c, ["icon"])
    # The materials the material chests and the cooking rows hand out: a faceted stone in the
    # material's rarity colour.
    stone_colours = [(150, 150, 160), (200, 210, 225), (80, 190, 110), (80, 140, 240),
                     (180, 90, 230), (250, 190, 50)]
    for row in load_rows("MaterialTable"):
        colour = stone_colours[int(row["rarityType"]) % len(stone_colours)]
        c = Canvas(16, 16)
        c.tri((8, 1), (2, 7), (14, 7), darker(colour, 0.7))
        c.tri((2, 7), (14, 7), (8, 15), colour)
        c.tri((5, 7), (11, 7), (8, 12), darker(colour, 0.85))
        c.rect(6, 4, 8, 6, (255, 255, 255))
        out.sprite("items/materials/icon-" + row["key"], c, ["icon"])


def shop_art(out):
    # A pack's own icon: a wrapped box in the colour of its shop id, its bow on top.
    for row in load_rows("ShopTable"):
        if not row.get("isPack") or row.get("overrideIconKey"):
            continue
        shop_id = int(row["shopId"])
        colour = ((shop_id * 67) % 150 + 90, (shop_id * 29) % 150 + 90, (shop_id * 43) % 150 + 90)
        c = Canvas(24, 24)
        c.rect(3, 9, 21, 21, colour)
        c.rect(3, 7, 21, 10, darker(colour, 0.7))
        c.rect(11, 7, 13, 21, TRIM)
        c.ellipse(9, 5, 3, 2, TRIM)
        c.ellipse(15, 5, 3, 2, TRIM)
        out.sprite("shop/icon-" + str(shop_id), c, ["icon"])
    # The shop's own goods whose icons the rows show: magic keys, the roulette, the quests'
    # automation (one per quest) and the season pass with its progress.
    goods = [r["key"] for r in load_rows("OtherRewardTable") if r.get("rewardType") in (700, 701)]
    goods += [str(5000 + int(r["questId"])) for r in load_rows("QuestTable")]
    for i, key in enumerate(goods):
        colour = ((i * 71) % 150 + 90, (i * 37) % 150 + 90, (i * 53) % 150 + 90)
        c = framed(16, 16, colour, darker(colour, 0.6))
        c.ellipse(8, 8, 3, 3, (255, 255, 255))
        out.sprite("shop/icon-" + key, c, ["icon"])
    for key, colour in (("season_pass", (255, 200, 60)), ("season_progress", (120, 200, 255))):
        c = framed(16, 16, colour, darker(colour, 0.6))
        c.tri((8, 3), (3, 12), (13, 12), (255, 255, 255))
        out.sprite("items/others/icon-" + key, c, ["icon"])
    # The secret boss's heart, the after-death shop's definition rows (red; dark red for hard).
    for key, colour in (("heart_secret_boss", (220, 60, 80)),
                        ("heart_secret_boss_hard", (140, 20, 40))):
        c = Canvas(16, 16)
        c.ellipse(5, 6, 3, 3, colour)
        c.ellipse(11, 6, 3, 3, colour)
        c.tri((2, 7), (14, 7), (8, 14), colour)
        out.sprite("items/others/icon-" + key, c, ["icon"])
    # The seasonal shops' tab icons (title data): a flower in the season's colours.
    with open(os.path.join(ROOT, "data", "backend", "seasonalShop.json")) as f:
        seasonal = json.load(f)["shops"]
    for i, shop in enumerate(seasonal):
        if not shop.get("iconKey"):
            continue
        petal = ((i * 83) % 100 + 155, (i * 47) % 120 + 110, (i * 61) % 100 + 150)
        c = Canvas(24, 24)
        for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)):
            c.ellipse(12 + dx, 11 + dy, 4, 4, petal)
        c.ellipse(12, 11, 3, 3, (255, 220, 90))
        c.rect(11, 17, 13, 23, (90, 160, 80))
        out.sprite(shop["iconKey"], c, ["icon"])
    # The card backgrounds by panel grade: normal, middle and high.
    for grade, (fill, edge) in enumerate([((52, 60, 86), (90, 104, 140)),
                                          ((70, 56, 96), (150, 110, 200)),
                                          ((96, 70, 40), (240, 200, 80))]):
        out.sprite("shop/card-grade-" + str(grade), framed(48, 24, fill, edge), ["ui"])


# The ad offers: the ad and magic-key marks of the ad buttons, a lane treasure's picture by the
# currency it holds (named after the currency's member name) and the offline reward's coin piles,
# small to large.
CURRENCY_NAMES = ["Coin", "Gem", "Dia", "Money", "Ads", "EventGem", "EventTicket", "Emerald",
                  "SoldierEXP", "SoldierAP", "Medal", "Food", "SoldierExpTicket", "Free",
                  "SecretBossTicket", "ImmortalPotion", "StatusPoint"]
CURRENCY_COLOURS = {"Coin": (240, 190, 30), "Gem": (60, 200, 120), "Dia": (120, 210, 255)}


def ad_offers(out):
    c = Canvas(24, 24)
    c.rect(2, 5, 22, 19, (40, 40, 48))
    c.rect(3, 6, 21, 18, (230, 230, 240))
    c.tri((9, 8), (9, 16), (16, 12), (220, 60, 60))
    out.sprite("ui/ads/movie", c, ["ui"])
    c = Canvas(24, 24)
    c.ellipse(8, 8, 6, 6, (255, 215, 80))
    c.ellipse(8, 8, 3, 3, darker((255, 215, 80), 0.4))
    c.rect(12, 7, 22, 10, (255, 215, 80))
    c.rect(17, 10, 19, 14, (255, 215, 80))
    c.rect(20, 10, 22, 13, (255, 215, 80))
    c.ellipse(7, 6, 2, 1, (255, 255, 255), 180)
    out.sprite("ui/ads/magic-key", c, ["ui"])
    kinds = set()
    for row in load_rows("AdsTreasureTable"):
        kind = int(row["rewardId"]) // 1000000 - 100
        if 0 <= kind < len(CURRENCY_NAMES):
            kinds.add(CURRENCY_NAMES[kind])
    for name in sorted(kinds):
        colour = CURRENCY_COLOURS.get(name, (200, 200, 200))
        c = Canvas(32, 32)
        c.rect(3, 12, 29, 28, (130, 85, 40))
        c.rect(3, 8, 29, 14, (160, 105, 50))
        c.rect(3, 17, 29, 19, (90, 60, 25))
        c.rect(14, 14, 18, 21, (250, 220, 80))
        c.ellipse(16, 8, 8, 4, colour)
        c.ellipse(13, 7, 2, 1, (255, 255, 255), 200)
        out.sprite("treasure/treasure-" + name, c, ["icon"])
    gold, rim = (240, 190, 30), darker((240, 190, 30), 0.7)
    for pile in range(6):
        c = Canvas(32, 32)
        coins = [(16, 26)]
        for i in range(pile * 3):
            row, col = divmod(i, 3)
            coins.append((8 + col * 8 + (row % 2) * 4 - 2, 24 - (row + 1) * 4))
        for x, y in coins:
            c.ellipse(x, y, 5, 3, rim)
            c.ellipse(x, y - 1, 4, 2, gold)
        out.sprite("ui/ads/coin-pile-%d" % pile, c, ["ui"])


def header_buttons(out):
    """The HUD header's button icons, 24x24 each."""
    light, dark = (225, 230, 240), (60, 66, 84)
    c = Canvas(24, 24)  # the system options: a cog
    c.ellipse(12, 12, 9, 9, light)
    for x0, y0, x1, y1 in ((10, 0, 14, 24), (0, 10, 24, 14)):
        c.rect(x0, y0, x1, y1, light)
    c.ellipse(12, 12, 4, 4, dark)
    out.sprite("ui/header/config", c, ["ui"])
    c = Canvas(24, 24)  # the game options: three sliders
    for i, knob in enumerate((6, 16, 10)):
        y = 5 + i * 7
        c.rect(3, y, 21, y + 2, light)
        c.rect(knob - 2, y - 2, knob + 2, y + 4, (120, 190, 255))
    out.sprite("ui/header/game-option", c, ["ui"])
    c = Canvas(24, 24)  # the missions: a checked list
    c.rect(4, 2, 20, 22, light)
    for y in (6, 11, 16):
        c.rect(7, y, 9, y + 2, (60, 200, 90))
        c.rect(11, y, 17, y + 2, dark)
    out.sprite("ui/header/mission", c, ["ui"])
    c = Canvas(24, 24)  # the artifacts: a gem
    c.tri((4, 9), (20, 9), (12, 22), (190, 110, 240))
    c.rect(7, 4, 17, 9, (220, 160, 255))
    c.tri((4, 9), (7, 4), (7, 9), (220, 160, 255))
    c.tri((17, 4), (20, 9), (17, 9), (220, 160, 255))
    out.sprite("ui/header/artifact", c, ["ui"])
    c = Canvas(24, 24)  # the statistics: a bar chart
    for i, h in enumerate((8, 14, 19)):
        c.rect(3 + i * 7, 22 - h, 8 + i * 7, 22, (255, 200, 70))
    c.rect(2, 21, 22, 22, light)
    out.sprite("ui/header/playstats", c, ["ui"])
    c = Canvas(24, 24)  # the item effects: a potion
    c.rect(10, 2, 14, 8, light)
    c.ellipse(12, 15, 8, 7, (80, 220, 160))
    c.ellipse(9, 12, 2, 2, (255, 255, 255), 200)
    out.sprite("ui/header/item-effect", c, ["ui"])
    c = Canvas(24, 24)  # the developer panel: a bug
    c.ellipse(12, 14, 6, 8, (230, 90, 70))
    c.ellipse(12, 5, 3, 3, (230, 90, 70))
    for y in (10, 15, 20):
        c.rect(2, y, 22, y + 1, (230, 90, 70))
    c.rect(11, 7, 13, 22, dark)
    out.sprite("ui/header/debug", c, ["ui"])


def review_screens(out):
    """The rating request's star, white so the screen tints it chosen or not."""
    c = Canvas(24, 24)
    c.tri((12, 0), (2, 20), (22, 20), (255, 255, 255))
    c.tri((0, 8), (24, 8), (12, 18), (255, 255, 255))
    out.sprite("ui/review-star", c, ["ui"])


def status_icons(out):
    # The marks beside a unit's attack value: a blade for those that strike, a cross for those
    # that heal.
    c = Canvas(16, 16)
    c.line(3, 13, 12, 3, (225, 230, 240), width=2)
    c.line(2, 10, 6, 14, (150, 110, 60), width=2)
    c.rect(2, 13, 4, 15, (150, 110, 60))
    out.sprite("status/attack", c, ["ui"])
    c = Canvas(16, 16)
    c.rect(6, 2, 10, 14, (90, 220, 120))
    c.rect(2, 6, 14, 10, (90, 220, 120))
    out.sprite("status/heal", c, ["ui"])


# The attribute marks of the detail screens (key "attr/attr-<name>" of every attribute): a
# coloured disc with a mark; None a dim empty ring, as a cell may load it while hidden.
ATTR_COLOURS = [
    ("None", (90, 90, 100)), ("Physics", (200, 170, 120)), ("Magic", (150, 90, 230)),
    ("SemiMagic", (190, 140, 230)), ("Undead", (120, 150, 110)), ("Armor", (160, 165, 180)),
    ("HeavyArmor", (110, 115, 135)), ("Slime", (120, 224, 60)), ("Arrow", (200, 150, 70)),
    ("Flight", (140, 200, 240)), ("FlightHigh", (90, 160, 240)), ("Fire", (240, 100, 50)),
    ("Ice", (150, 220, 250)), ("Elec", (250, 220, 60)), ("Wind", (130, 220, 170)),
    ("Holy", (255, 240, 170)), ("Dark", (90, 60, 120)),
]


def attr_icons(out):
    for name, colour in ATTR_COLOURS:
        c = Canvas(16, 16)
        c.ellipse(8, 8, 7, 7, darker(colour, 0.45))
        if name == "None":
            c.ellipse(8, 8, 5, 5, (0, 0, 0), 0)
        else:
            c.ellipse(8, 8, 5, 5, colour)
            c.ellipse(6, 6, 2, 2, tuple(min(255, v + 90) for v in colour))
        out.sprite("attr/attr-" + name, c, ["ui"])


# A 5 x 7 pixel letter set for the rank badges.
LETTERS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
}

# Evaluation ranks G .. SSS, plain grey at the bottom to red and gold at the top.
RANKS = ["G", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"]
RANK_COLOURS = [(130, 130, 130), (150, 110, 80), (80, 170, 90), (60, 170, 170), (70, 120, 230),
                (150, 90, 220), (235, 140, 40), (240, 200, 40), (235, 80, 70), (255, 120, 200)]


def letters(c, text, x0, y0, scale, colour):
    x = x0
    for ch in text:
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * scale, y0 + row * scale, x + (col + 1) * scale,
                           y0 + (row + 1) * scale, colour)
        x += 6 * scale


def rank_icons(out):
    """A badge and a gauge fill per evaluation rank ("ui/rank/<rank>", "ui/rank/bar-<rank>")."""
    for name, colour in zip(RANKS, RANK_COLOURS):
        c = Canvas(32, 32)
        c.ellipse(16, 16, 15, 15, darker(colour, 0.45))
        c.ellipse(16, 16, 13, 13, colour)
        # Letters two pixels wide for one or two letters, one pixel for three.
        scale = 2 if len(name) < 3 else 1
        width = len(name) * 6 * scale - scale
        x0, y0 = 16 - width // 2, 16 - 7 * scale // 2
        letters(c, name, x0 + 1, y0 + 1, scale, darker(colour, 0.3))
        letters(c, name, x0, y0, scale, (255, 255, 255))
        out.sprite("ui/rank/" + name.lower(), c, ["ui"])
        out.sprite("ui/rank/bar-" + name.lower(), framed(64, 12, colour, darker(colour, 0.6), 2),
                   ["ui"])


def battle_status_icons(out):
    """One mark per battle status, in its order Hp .. GrowSpeed ("ui/battle-status/<name>")."""
    marks = {}
    c = Canvas(24, 24)  # Hp: a heart
    c.ellipse(8, 9, 5, 5, (230, 60, 80))
    c.ellipse(16, 9, 5, 5, (230, 60, 80))
    c.tri((3, 11), (21, 11), (12, 21), (230, 60, 80))
    marks["hp"] = c
    c = Canvas(24, 24)  # Atk: a sword
    c.line(6, 18, 19, 4, (225, 230, 240), width=3)
    c.line(4, 14, 10, 20, (150, 110, 60), width=2)
    c.rect(3, 19, 6, 22, (150, 110, 60))
    marks["atk"] = c
    c = Canvas(24, 24)  # WalkSpd: a boot
    c.rect(7, 3, 13, 16, (160, 110, 70))
    c.rect(7, 14, 20, 20, (160, 110, 70))
    c.rect(7, 19, 20, 21, (80, 55, 35))
    marks["walkspd"] = c
    c = Canvas(24, 24)  # AttackRange: a target
    c.ellipse(12, 12, 10, 10, (230, 70, 60))
    c.ellipse(12, 12, 7, 7, (255, 255, 255))
    c.ellipse(12, 12, 4, 4, (230, 70, 60))
    marks["attackrange"] = c
    c = Canvas(24, 24)  # MultipleRange: three targets
    for x, y in ((7, 8), (17, 8), (12, 17)):
        c.ellipse(x, y, 5, 5, (240, 150, 50))
        c.ellipse(x, y, 2, 2, (255, 255, 255))
    marks["multiplerange"] = c
    c = Canvas(24, 24)  # AttackSpd: a lightning bolt
    c.tri((14, 1), (5, 13), (13, 13), (250, 210, 40))
    c.tri((11, 11), (19, 11), (9, 23), (250, 210, 40))
    marks["attackspd"] = c
    c = Canvas(24, 24)  # KnockBack: an arrow pushing away
    c.rect(2, 10, 14, 14, (120, 200, 255))
    c.tri((13, 4), (13, 20), (22, 12), (120, 200, 255))
    marks["knockback"] = c
    c = Canvas(24, 24)  # Weight: a weight block
    c.ellipse(12, 5, 3, 3, (110, 110, 120))
    c.ellipse(12, 5, 1, 1, (0, 0, 0), 0)
    c.tri((6, 8), (18, 8), (22, 21), (110, 110, 120))
    c.tri((6, 8), (2, 21), (22, 21), (110, 110, 120))
    marks["weight"] = c
    c = Canvas(24, 24)  # Stamina: a green drop
    c.tri((12, 2), (5, 14), (19, 14), (80, 200, 110))
    c.ellipse(12, 15, 7, 7, (80, 200, 110))
    marks["stamina"] = c
    c = Canvas(24, 24)  # BaseCost: a coin
    c.ellipse(12, 12, 10, 10, (170, 120, 20))
    c.ellipse(12, 12, 8, 8, (240, 190, 30))
    c.rect(11, 7, 13, 17, (170, 120, 20))
    marks["basecost"] = c
    c = Canvas(24, 24)  # GrowSpeed: a rising arrow
    c.tri((12, 2), (3, 12), (21, 12), (100, 220, 90))
    c.rect(9, 11, 15, 22, (100, 220, 90))
    marks["growspeed"] = c
    for name, canvas in marks.items():
        out.sprite("ui/battle-status/" + name, canvas, ["ui"])
    return marks


def inheritance_icons(out, marks):
    """The inheritance items ("items/inheritance/icon-<key>"): a tile of the row's rarity with
    the mark of the status it raises (its type is the status + 1), an hourglass for the life
    span and a scroll for the ability items."""
    statuses = list(marks.values())
    hourglass = Canvas(24, 24)
    hourglass.rect(5, 2, 19, 4, (150, 110, 60))
    hourglass.rect(5, 20, 19, 22, (150, 110, 60))
    hourglass.tri((6, 4), (18, 4), (12, 12), (240, 220, 160))
    hourglass.tri((12, 12), (6, 20), (18, 20), (240, 220, 160))
    hourglass.tri((9, 17), (15, 17), (12, 13), (230, 190, 80))
    hourglass.rect(7, 18, 17, 20, (230, 190, 80))
    scroll = Canvas(24, 24)
    scroll.rect(5, 4, 19, 20, (240, 225, 180))
    scroll.rect(3, 2, 21, 5, (190, 150, 90))
    scroll.rect(3, 19, 21, 22, (190, 150, 90))
    for y in (8, 11, 14):
        scroll.rect(8, y, 16, y + 1, (120, 90, 60))
    rows = load_rows("UniqueSoldierInheritanceStatusTable") + \
        load_rows("UniqueSoldierInheritanceAbilityTable")
    drawn = set()
    for row in rows:
        # The ability items share one key (one scroll for every ability).
        if row["key"] in drawn:
            continue
        drawn.add(row["key"])
        kind = int(row.get("type", -1)) - 1
        mark = statuses[kind] if 0 <= kind < len(statuses) else (
            hourglass if row.get("type") == 103 else scroll)
        rarity = max(0, min(5, int(row.get("rarityType", 0))))
        c = framed(28, 28, darker(RARITY_COLOURS[rarity], 0.35), RARITY_COLOURS[rarity])
        c.blit(mark, 2, 2)
        out.sprite("items/inheritance/icon-" + row["key"], c, ["icon"])


def kind_icons(out):
    """The fighter kinds' marks ("ui/fighter/<kind>") and the two shown human types'
    ("ui/human-type/<type>")."""
    c = Canvas(24, 24)  # soldier: a shield
    c.rect(5, 3, 19, 13, (41, 98, 214))
    c.tri((5, 12), (19, 12), (12, 22), (41, 98, 214))
    c.rect(11, 5, 13, 17, (230, 230, 240))
    c.rect(7, 8, 17, 10, (230, 230, 240))
    out.sprite("ui/fighter/soldier", c, ["ui"])
    c = Canvas(24, 24)  # archer: a bow and arrow
    c.line(7, 2, 16, 12, (46, 160, 67), width=2)
    c.line(16, 12, 7, 22, (46, 160, 67), width=2)
    c.line(7, 2, 7, 22, (230, 230, 230))
    c.line(3, 12, 21, 12, (150, 110, 60), width=2)
    c.tri((19, 9), (19, 15), (23, 12), (200, 200, 210))
    out.sprite("ui/fighter/archer", c, ["ui"])
    c = Canvas(24, 24)  # sorcerer: a staff with an orb
    c.line(8, 22, 15, 9, (150, 110, 60), width=2)
    c.ellipse(16, 7, 5, 5, (130, 60, 200))
    c.ellipse(15, 6, 2, 2, (220, 190, 255))
    out.sprite("ui/fighter/sorcerer", c, ["ui"])
    c = Canvas(24, 24)  # old soldier: a grey helmet with a scar
    c.ellipse(12, 12, 9, 9, (150, 150, 160))
    c.rect(3, 12, 21, 21, (0, 0, 0), 0)
    c.rect(3, 12, 21, 15, (110, 110, 120))
    c.line(8, 5, 14, 11, (90, 60, 60), width=2)
    c.rect(10, 15, 14, 20, (110, 110, 120))
    out.sprite("ui/human-type/old-soldier", c, ["ui"])
    c = Canvas(24, 24)  # genius: a bright star in a ring
    c.ellipse(12, 12, 11, 11, (255, 200, 60))
    c.ellipse(12, 12, 9, 9, (60, 40, 110))
    c.tri((12, 3), (6, 18), (18, 18), (255, 230, 90))
    c.tri((4, 9), (20, 9), (12, 16), (255, 230, 90))
    c.tri((6, 18), (12, 13), (12, 16), (255, 230, 90))
    out.sprite("ui/human-type/genius", c, ["ui"])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    out = Out(root)
    fighters(out)
    hero_carried_off(out)
    effects(out)
    backgrounds(out)
    ui(out)
    item_icon_parts(out)
    portrait_parts(out)
    icons(out)
    dead_parts(out)
    unit_screens(out)
    soldier_screens(out)
    attr_icons(out)
    artifact_icons(out)
    mission_screens(out)
    shop_art(out)
    ad_offers(out)
    header_buttons(out)
    review_screens(out)
    status_icons(out)
    rank_icons(out)
    inheritance_icons(out, battle_status_icons(out))
    kind_icons(out)
    out.manifest("art.manifest.json")


if __name__ == "__main__":
    main()
