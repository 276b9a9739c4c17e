#!/usr/bin/env python3
"""Checks a screenshot of the running game.

usage: check_screenshot.py SHOT.png LAYOUT.txt [PANEL ...] [--covered] [--damage]
                          [--colour REGION R,G,B] [--locked REGION] [--figure REGION]
                          [--reference REF.png]
                          [--bar KIND ...]
                          [--lane KIND ...]

LAYOUT.txt holds the HUD's rectangles as `hud_layout` prints them ("NAME x y w h"; "-" for none). The picture
must not be one colour, and every named panel must hold text or icon pixels on its own colour:
at least 2% of its pixels differ clearly from the panel's most common colour.

After --lane come fighter kinds (hero, soldier, monster): the lane band, the screen's width from
the header's lower edge to the menu's upper edge, must show the body colour of each kind (any
row of that kind's tables) in at least 20 pixels. The colours are the art tool's own.

--covered: the backgrounds cover the lane band: no more than 1% of its pixels show the cameras'
clear colour (the colour behind everything, read at the picture's bottom left corner, which no
background or panel reaches).

After --bar come bar kinds (player, monster): the lane band must show at least 20 pixels of each
kind's HP bar colour (the bars' own tint over a white sprite, within a small tolerance).

A REGION is a layout name or "x,y,w,h" in pixels (for what the layout table does not hold, such
as the stand-in screens' panels).

--damage: a damage number is seen near a hit: at least 40 pixels of the numbers' white lie in the
lane band within 160 pixels of a fighter's body colour (any fighter kind).

--colour REGION R,G,B (repeatable): at least 30 pixels of that colour (within a small tolerance)
lie in the region: a text of a known colour is shown there (a panel's title, the win banner).

--figure REGION (repeatable): a fighter is drawn in the region (a character view in a screen):
at least 20 pixels of one fighter's body colour (any row of the fighter tables).

--locked REGION (repeatable): the button in the region is not drawn in the buyable cost colour:
its most common colour is clearly not the normal cost button's fill.

--reference REF.png: the picture is the reference picture within a small tolerance: both have the
same size and no more than 1% of the pixels have a channel more than 24 off. A missing reference
fails too; tools/update_screen_references.sh writes the references anew from a build's runs.
"""
import os
import struct
import sys
import zlib
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art  # noqa: E402  (the body colours and the fighter tables it draws from)

# The fighter tables behind each kind of the lane check.
LANE_KINDS = {
    'hero': lambda: ['hero'],
    'soldier': lambda: [r['key'] for r in make_art.load_rows('PlayerParamTable')
                        if r['key'] != 'hero'] +
                       [r['key'] for r in make_art.load_rows('UniquePlayerParamTable')],
    'monster': lambda: [r['key'] for r in make_art.load_rows('MonsterParamTable')],
}
LANE_MIN_PIXELS = 20
# The HP bars' tints (ui/HpBars.h) as the renderer writes them, and how far a pixel may be off.
BAR_COLOURS = {'player': (77, 230, 77), 'monster': (230, 64, 51)}
BAR_TOLERANCE = 12
BAR_MIN_PIXELS = 20
COVERED_MAX_SHARE = 0.01
# The damage numbers' colour for a plain hit (presentation/DamageTextStyle.cpp) and how close to
# a fighter a number must be.
DAMAGE_WHITE_MIN = 245
DAMAGE_NEAR = 160
DAMAGE_MIN_PIXELS = 40
COLOUR_TOLERANCE = 12
COLOUR_MIN_PIXELS = 30
# The normal cost button's fill as the art tool draws it ("ui/cost-normal"): what a buyable row
# shows.
BUYABLE_FILL = (60, 150, 80)
BUYABLE_TOLERANCE = 24
# How far a pixel may be off its reference, and the share of pixels that may be further off
# (font smoothing and blending round differently across drivers).
REFERENCE_TOLERANCE = 24
REFERENCE_MAX_SHARE = 0.01


def region(layout, where):
    """The rectangle (x, y, w, h) a region names, or None."""
    if where in layout:
        return layout[where]
    parts = where.split(',')
    if len(parts) == 4:
        try:
            return tuple(float(v) for v in parts)
        except ValueError:
            return None
    return None


def region_pixels(rows, width, rect):
    x, y, w, h = (int(v) for v in rect)
    return [rows[j][i] for j in range(max(0, y), min(y + h, len(rows)))
            for i in range(max(0, x), min(x + w, width))]


def near(p, want, tolerance):
    return max(abs(p[k] - want[k]) for k in range(3)) <= tolerance


def check_colour(rows, width, layout, where, colour):
    """The failures of a colour check: too few pixels of the colour in the region."""
    rect = region(layout, where)
    if rect is None:
        return [f'colour: no region {where}']
    try:
        want = tuple(int(v) for v in colour.split(','))
    except ValueError:
        want = ()
    if len(want) != 3:
        return [f'colour: {colour} is not R,G,B']
    found = sum(1 for p in region_pixels(rows, width, rect) if near(p, want, COLOUR_TOLERANCE))
    print(f'colour {where}: {found} pixels near {want}')
    if found < COLOUR_MIN_PIXELS:
        return [f'colour: no {want} text in {where}']
    return []


def check_locked(rows, width, layout, where):
    """The failures of a locked-button check: the button shows the buyable fill."""
    rect = region(layout, where)
    if rect is None:
        return [f'locked: no region {where}']
    pixels = region_pixels(rows, width, rect)
    if not pixels:
        return [f'locked: {where} is outside the picture']
    common = Counter(pixels).most_common(1)[0][0]
    print(f'locked {where}: most common colour {common}')
    if near(common, BUYABLE_FILL, BUYABLE_TOLERANCE):
        return [f'locked: {where} is drawn in the buyable colour {common}']
    return []


def check_figure(rows, width, layout, where):
    """The failures of a figure check: no fighter's body colour in the region."""
    rect = region(layout, where)
    if rect is None:
        return [f'figure: no region {where}']
    seen = Counter(region_pixels(rows, width, rect))
    keys = [key for kind in LANE_KINDS.values() for key in kind()]
    best = max(keys, key=lambda key: seen[make_art.BODY[key]])
    print(f'figure {where}: {seen[make_art.BODY[best]]} pixels of {best}')
    if seen[make_art.BODY[best]] < LANE_MIN_PIXELS:
        return [f'figure: no fighter drawn in {where}']
    return []


def check_damage(rows, width, layout):
    """The failures of the damage check: no white number near a fighter in the lane band."""
    band, failure = lane_band(rows, layout)
    if failure:
        return [failure]
    top, bottom = band
    bodies = {make_art.BODY[key] for keys in LANE_KINDS.values() for key in keys()}
    fighters = [(x, y) for y in range(top, bottom, 2) for x in range(0, width, 2)
                if rows[y][x] in bodies]
    if not fighters:
        print('damage: no fighter in the lane band')
        return ['damage: no fighter in the lane band']
    # Fighter pixels by coarse cell, so each white pixel looks only at the cells around it.
    cell = DAMAGE_NEAR
    cells = {(x // cell, y // cell) for x, y in fighters}
    found = 0
    for y in range(top, bottom):
        for x in range(width):
            p = rows[y][x]
            if min(p) < DAMAGE_WHITE_MIN:
                continue
            cx, cy = x // cell, y // cell
            if any((cx + dx, cy + dy) in cells for dx in (-1, 0, 1) for dy in (-1, 0, 1)) and \
                    any(abs(fx - x) <= cell and abs(fy - y) <= cell for fx, fy in fighters):
                found += 1
    print(f'damage: {found} white number pixels near a fighter in rows {top}..{bottom}')
    if found < DAMAGE_MIN_PIXELS:
        return ['damage: no damage number near a fighter']
    return []


def check_reference(width, height, rows, path):
    """The failures of the reference check: another size, or too many pixels off."""
    if not os.path.isfile(path):
        return [f'reference: no reference picture {path}']
    ref_width, ref_height, ref_rows = read_png(path)
    if (ref_width, ref_height) != (width, height):
        return [f'reference: {width}x{height} against the reference\'s {ref_width}x{ref_height}']
    off = 0
    for row, ref_row in zip(rows, ref_rows):
        for p, q in zip(row, ref_row):
            if abs(p[0] - q[0]) > REFERENCE_TOLERANCE or abs(p[1] - q[1]) > REFERENCE_TOLERANCE or \
                    abs(p[2] - q[2]) > REFERENCE_TOLERANCE:
                off += 1
    share = off / max(1, width * height)
    print(f'reference {os.path.basename(path)}: {off} pixels ({share:.2%}) off by more than '
          f'{REFERENCE_TOLERANCE}')
    if share > REFERENCE_MAX_SHARE:
        return [f'reference: {share:.2%} of the pixels differ from {path}']
    return []


def lane_band(rows, layout):
    """The rows of the lane band (between the header and the menu), or a failure text."""
    for name in ('Header', 'Menu'):
        if name not in layout:
            return None, f'lane: {name} not in the layout'
    header, menu = layout['Header'], layout['Menu']
    top, bottom = int(header[1] + header[3]), int(menu[1])
    if bottom <= top:
        return None, f'lane: no band between the header and the menu ({top}..{bottom})'
    return (top, bottom), None


def check_covered(rows, width, layout):
    """The failures of the coverage check: the clear colour showing through the lane band."""
    band, failure = lane_band(rows, layout)
    if failure:
        return [failure]
    top, bottom = band
    clear = rows[-1][0]
    pixels = [p for row in rows[top:bottom] for p in row[:width]]
    share = sum(1 for p in pixels if p == clear) / max(1, len(pixels))
    print(f'covered: {share:.2%} of the lane band shows the clear colour {clear}')
    if share > COVERED_MAX_SHARE:
        return [f'covered: the clear colour {clear} shows in {share:.1%} of the lane band']
    return []


def check_bars(rows, width, layout, kinds):
    """The failures of the bar check: kinds whose bar colour the lane band does not show."""
    band, failure = lane_band(rows, layout)
    if failure:
        return [failure]
    top, bottom = band
    failures = []
    for kind in kinds:
        if kind not in BAR_COLOURS:
            failures.append(f'bar: unknown kind {kind}')
            continue
        want = BAR_COLOURS[kind]
        found = sum(1 for row in rows[top:bottom] for p in row[:width]
                    if max(abs(p[k] - want[k]) for k in range(3)) <= BAR_TOLERANCE)
        print(f'bar {kind}: {found} pixels near {want} in rows {top}..{bottom}')
        if found < BAR_MIN_PIXELS:
            failures.append(f'bar: no {kind} bar colour in the lane band')
    return failures


def check_lane(rows, width, layout, kinds):
    """The failures of the lane check: kinds whose body colours the lane band does not show."""
    for name in ('Header', 'Menu'):
        if name not in layout:
            return [f'lane: {name} not in the layout']
    header, menu = layout['Header'], layout['Menu']
    top, bottom = int(header[1] + header[3]), int(menu[1])
    if bottom <= top:
        return [f'lane: no band between the header and the menu ({top}..{bottom})']
    seen = Counter(p for row in rows[top:bottom] for p in row[:width])
    failures = []
    for kind in kinds:
        if kind not in LANE_KINDS:
            failures.append(f'lane: unknown kind {kind}')
            continue
        found = {key: seen[make_art.BODY[key]] for key in LANE_KINDS[kind]()}
        best = max(found, key=found.get)
        print(f'lane {kind}: {found[best]} pixels of {best} {make_art.BODY[best]} '
              f'in rows {top}..{bottom}')
        if found[best] < LANE_MIN_PIXELS:
            failures.append(f'lane: no {kind} body colour in the lane band')
    return failures


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG file')
    pos, idat, width, height, channels = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f'{path}: only 8-bit RGB or RGBA without interlace is read')
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    args = sys.argv[3:]
    lane = []
    if '--lane' in args:
        at = args.index('--lane')
        args, lane = args[:at], args[at + 1:]
    bars = []
    if '--bar' in args:
        at = args.index('--bar')
        args, bars = args[:at], args[at + 1:]
    colours, locked, figures = [], [], []
    for flag, count, into in (('--colour', 2, colours), ('--locked', 1, locked),
                              ('--figure', 1, figures)):
        while flag in args:
            at = args.index(flag)
            if len(args) < at + 1 + count:
                raise SystemExit(f'{flag} needs {count} value(s)')
            into.append(args[at + 1:at + 1 + count])
            args = args[:at] + args[at + 1 + count:]
    reference = None
    if '--reference' in args:
        at = args.index('--reference')
        if len(args) < at + 2:
            raise SystemExit('--reference needs a picture')
        reference = args[at + 1]
        args = args[:at] + args[at + 2:]
    covered = '--covered' in args
    damage = '--damage' in args
    args = [a for a in args if a not in ('--covered', '--damage')]
    width, height, rows = read_png(sys.argv[1])
    layout = {}
    if sys.argv[2] != '-':
        for line in open(sys.argv[2]):
            parts = line.split()
            if len(parts) == 5:
                layout[parts[0]] = tuple(float(v) for v in parts[1:])
    failures = []
    everything = Counter(p for row in rows[::8] for p in row[::8])
    if len(everything) < 2:
        failures.append('the picture is one colour')
    for name in args:
        if name not in layout:
            failures.append(f'{name}: not in the layout')
            continue
        x, y, w, h = layout[name]
        pixels = [rows[j][i] for j in range(int(y), min(int(y + h), height))
                  for i in range(int(x), min(int(x + w), width))]
        if not pixels:
            failures.append(f'{name}: outside the picture')
            continue
        panel = Counter(pixels).most_common(1)[0][0]
        differing = sum(1 for p in pixels if max(abs(p[k] - panel[k]) for k in range(3)) > 40)
        share = differing / len(pixels)
        print(f'{name}: {share:.1%} of its pixels are text or icon on {panel}')
        if share < 0.02:
            failures.append(f'{name}: no text or icon on its panel ({share:.1%})')
    if lane:
        failures += check_lane(rows, width, layout, lane)
    if covered:
        failures += check_covered(rows, width, layout)
    if bars:
        failures += check_bars(rows, width, layout, bars)
    if damage:
        failures += check_damage(rows, width, layout)
    for where, colour in colours:
        failures += check_colour(rows, width, layout, where, colour)
    for (where,) in locked:
        failures += check_locked(rows, width, layout, where)
    for (where,) in figures:
        failures += check_figure(rows, width, layout, where)
    if reference is not None:
        failures += check_reference(width, height, rows, reference)
    for f in failures:
        print('FAIL ' + f)
    print(f'{width}x{height}, {len(everything)} colours sampled')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
