#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares how two builds drew the game's text: the pictures that
tests/e2e/x11_drawn_text.sh took of each (Linux, and Windows under Wine).

Each picture is cut into the places where text stands (labels, board cells,
the called-number lists, the score), in twips of the window's client area, as
the windows lay them out. Each place is turned into ink: how far each pixel
is from the place's own background towards black (text is black in every
window), so that a background that differs between the platforms' styles
does not count, only the text drawn on it.

Each control drawn with a frame (the called-number lists, the scores and the
colon between them, the about window's credit box) must also show its four
frame lines in both pictures: on each side, within two pixels (at scale 1) of
its edge, a line of pixels unlike both the control's inside and what lies
outside it. A style that draws a line at a fractional device pixel can lose it
under the line inside or outside the control, whatever the text does.

Usage: compare_drawn.py REFERENCE_DIR TEST_DIR --bitmap|--smoothed [--diff DIR]
  --bitmap    the text is drawn from bitmaps, unsmoothed: every pixel of
              every glyph must match (no pixel's ink may differ by more than
              MAX_BITMAP_PIXEL)
  --smoothed  smoothed text: no pixel's ink may differ by more than
              MAX_PIXEL, and the mean difference over the inked pixels may
              not exceed MAX_MEAN (the README says why these)
  --diff DIR  writes each place that differs, both builds side by side,
              enlarged, into DIR
Exit status 0 when every place matches; each place gets one line.
"""

import os
import subprocess
import sys

# Bitmap text is black or background, so a pixel of a glyph drawn otherwise
# differs by full ink; the only greys are the frames' etched lines, which the
# platforms' styles draw a few steps of grey apart.
MAX_BITMAP_PIXEL = 0.25
# Smoothed text: the two platforms place a glyph at the same quarter pixel
# but may round a run of them differently, and blend grey edges each in their
# own way (the Simplified Chinese face's greys sit a tenth lighter under Wine):
# measured, no pixel beyond 0.52 of full ink and no place's mean beyond 0.08.
# A wrong face, broken strokes or glyphs drawn elsewhere differ by full ink
# over many pixels: means of 0.2 and more.
MAX_PIXEL = 0.6
MAX_MEAN = 0.10
# The insets of places inside a bordered control, in pixels at scale 1.
BORDER = 2


def cells(left, top, columns, rows, name):
    return [(f'{name}{row * columns + column}', left + 360 * column, top + 360 * row, 375, 375, BORDER)
            for row in range(rows) for column in range(columns)]


# Places in twips: name, left, top, width, height, inset (pixels at scale 1).
PLACES = {
    'new-game.png': [
        ('welcome', 840, 240, 1695, 255, 0),
        ('name label', 120, 720, 1305, 255, 0),
        ('computer label', 120, 1080, 1305, 255, 0),
        ('lines label', 480, 2160, 345, 255, 0),
    ],
    'hand-entry.png': [('how to place', 240, 120, 2235, 660, 0)],
    'hand-full.png': cells(720, 720, 5, 5, 'placed '),
    'main.png': [
        ('player name', 240, 0, 1200, 330, 0),
        ('computer name', 3600, 0, 1200, 330, 0),
        ('player list', 2520, 240, 375, 2205, BORDER),
        ('player score', 2520, 2520, 375, 255, BORDER),
        ('colon', 2880, 2520, 135, 255, BORDER),
    ] + cells(360, 600, 5, 5, 'cell ') + cells(3720, 600, 5, 5, 'cover '),
    'help.png': [
        ('rules', 840, 240, 3615, 975, 0),
        ('remarks', 840, 1320, 3495, 495, 0),
    ],
    'about.png': [
        ('version', 840, 360, 1500, 255, 0),
        ('bugs', 240, 840, 5055, 255, 0),
        ('misuse', 720, 1080, 2655, 255, 0),
        ('secrets', 360, 1440, 3975, 615, 0),
    ] + cells(4680, 1080, 3, 3, 'hint '),
}
# The controls drawn with a frame, in twips: name, left, top, width, height.
FRAMES = {
    'main.png': [
        ('player list', 2520, 240, 375, 2205),
        ('computer list', 3000, 240, 375, 2205),
        ('player score', 2520, 2520, 375, 255),
        ('colon', 2880, 2520, 135, 255),
        ('computer score', 3000, 2520, 375, 255),
    ],
    'about.png': [('credit box', 2400, 240, 3375, 495)],
}
# A frame line's pixels differ from the inside and the outside by more than
# this in some channel, and make up at least LINE_SHARE of the side.
LINE_STEP = 20
LINE_SHARE = 0.8
# The client area's height in twips, where the picture holds a menu bar above it.
CLIENT_HEIGHT = {'main.png': 2970}


def read_picture(path):
    """(width, height, rows of (r, g, b) tuples) of a picture, through ImageMagick."""
    data = subprocess.run(['convert', path, '-depth', '8', 'ppm:-'], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + width * height * 3]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def ink(rows, box):
    """The ink of every pixel of box (x0, y0, x1, y1): 0 on the background, 1 black."""
    x0, y0, x1, y1 = box
    counts = {}
    for y in range(y0, y1):
        for x in range(x0, x1):
            counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
    background = max(counts, key=counts.get)
    # Black text blended into the background darkens each channel by its
    # coverage: read it in the background's brightest channel (red on a red
    # cell, green on a green one), so a cell's colour does not count.
    channel = max(range(3), key=lambda c: background[c])
    base = max(background[channel], 1)
    return [[min(max((base - rows[y][x][channel]) / base, 0.0), 1.0) for x in range(x0, x1)] for y in range(y0, y1)]


def client_origins(picture, reference_size, test_size, scale):
    """Where the client area starts in each picture. A main window's sits under
    its menu bar; a dialog's is the reference picture whole (Linux's X window is
    the client area), and the other build's X window may hold a border and a
    title bar round it (Wine draws them itself where no window manager does)."""
    (a_w, a_h), (b_w, b_h) = reference_size, test_size
    if picture in CLIENT_HEIGHT:
        client = round(CLIENT_HEIGHT[picture] * scale / 15)
        return (0, a_h - client), (0, b_h - client)
    frame = (b_w - a_w) // 2
    return (0, 0), (frame, b_h - a_h - frame)


def boxes(picture, origin, scale):
    left0, top0 = origin
    for name, left, place_top, w, h, inset in PLACES[picture]:
        pad = round(inset * scale)
        x0, y0 = left0 + round(left * scale / 15) + pad, top0 + round(place_top * scale / 15) + pad
        x1, y1 = left0 + round((left + w) * scale / 15) - pad, top0 + round((place_top + h) * scale / 15) - pad
        yield name, (x0, y0, x1, y1)


def most_common(rows, box):
    x0, y0, x1, y1 = box
    counts = {}
    for y in range(max(y0, 0), min(y1, len(rows))):
        for x in range(max(x0, 0), min(x1, len(rows[0]))):
            counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
    return max(counts, key=counts.get) if counts else None


def unlike(pixel, colour):
    return colour is None or max(abs(p - c) for p, c in zip(pixel, colour)) > LINE_STEP


def missing_sides(rows, box, scale):
    """The sides of a framed control (x0, y0, x1, y1) that show no frame line."""
    x0, y0, x1, y1 = box
    band = max(2, round(2 * scale))
    inside = most_common(rows, (x0 + band + 1, y0 + band + 1, x1 - band - 1, y1 - band - 1))
    sides = {
        # name: the lines to look at (each a list of pixels along the side), the strip outside
        'top': ([[(x, y) for x in range(x0 + band, x1 - band)] for y in range(y0 - 1, y0 + band)],
                (x0 + band, y0 - 4, x1 - band, y0 - 1)),
        'bottom': ([[(x, y) for x in range(x0 + band, x1 - band)] for y in range(y1 - band, y1 + 1)],
                   (x0 + band, y1 + 1, x1 - band, y1 + 4)),
        'left': ([[(x, y) for y in range(y0 + band, y1 - band)] for x in range(x0 - 1, x0 + band)],
                 (x0 - 4, y0 + band, x0 - 1, y1 - band)),
        'right': ([[(x, y) for y in range(y0 + band, y1 - band)] for x in range(x1 - band, x1 + 1)],
                  (x1 + 1, y0 + band, x1 + 4, y1 - band)),
    }
    missing = []
    for side, (lines, strip) in sides.items():
        outside = most_common(rows, strip)
        found = False
        for line in lines:
            pixels = [rows[y][x] for x, y in line if 0 <= y < len(rows) and 0 <= x < len(rows[0])]
            if pixels and sum(unlike(p, inside) and unlike(p, outside) for p in pixels) >= LINE_SHARE * len(pixels):
                found = True
                break
        if not found:
            missing.append(side)
    return missing


def framed_boxes(picture, origin, scale):
    left0, top0 = origin
    for name, left, place_top, w, h in FRAMES.get(picture, []):
        yield name, (left0 + round(left * scale / 15), top0 + round(place_top * scale / 15),
                     left0 + round((left + w) * scale / 15), top0 + round((place_top + h) * scale / 15))


def save_diff(path, a, b):
    """Both inks side by side (black ink on white), each pixel made 6 x 6."""
    h, w = len(a), len(a[0])
    out = bytearray()
    for y in range(h):
        line = bytearray()
        for x in range(2 * w + 2):
            v = 128 if x in (w, w + 1) else round(255 * (1 - (a[y][x] if x < w else b[y][x - w - 2])))
            line += bytes([v]) * 6
        out += bytes(line) * 6
    with open(path, 'wb') as f:
        f.write(b'P5 %d %d 255\n' % ((2 * w + 2) * 6, h * 6) + bytes(out))


def main(argv):
    if len(argv) < 4 or argv[3] not in ('--bitmap', '--smoothed'):
        print(__doc__, file=sys.stderr)
        return 2
    reference, test, mode = argv[1], argv[2], argv[3]
    diff_dir = argv[argv.index('--diff') + 1] if '--diff' in argv else None
    if diff_dir:
        os.makedirs(diff_dir, exist_ok=True)
    scales = [float(open(os.path.join(d, 'scale.txt')).read()) for d in (reference, test)]
    if abs(scales[0] - scales[1]) > 0.01:
        print(f'FAIL: the windows are at scale {scales[0]} and {scales[1]}')
        return 1
    scale = scales[0]
    failed = compared = 0
    for picture in PLACES:
        a_w, a_h, a_rows = read_picture(os.path.join(reference, picture))
        b_w, b_h, b_rows = read_picture(os.path.join(test, picture))
        a_origin, b_origin = client_origins(picture, (a_w, a_h), (b_w, b_h), scale)
        frame = b_origin[0] - a_origin[0]
        if b_w - a_w != 2 * frame or b_origin[1] < 0 or frame < 0 or frame > 8 * scale:
            print(f'FAIL: {picture}: {a_w}x{a_h} against {b_w}x{b_h}: not the same client area')
            failed += 1
            continue
        for (name, a_box), (_, b_box) in zip(boxes(picture, a_origin, scale), boxes(picture, b_origin, scale)):
            a, b = ink(a_rows, a_box), ink(b_rows, b_box)
            diffs = [abs(p - q) for ra, rb in zip(a, b) for p, q in zip(ra, rb)]
            inked = [d for d, p, q in zip(diffs, (p for r in a for p in r), (q for r in b for q in r))
                     if p > 0.05 or q > 0.05]
            worst = max(diffs)
            mean = sum(inked) / len(inked) if inked else 0.0
            if mode == '--bitmap':
                bad = worst > MAX_BITMAP_PIXEL
                rule = f'bitmaps, worst {MAX_BITMAP_PIXEL}'
            else:
                bad = worst > MAX_PIXEL or mean > MAX_MEAN
                rule = f'worst {MAX_PIXEL}, mean {MAX_MEAN}'
            compared += 1
            word = 'FAIL' if bad else 'ok'
            print(f'{word}: {picture} {name}: {len(inked)} inked pixels, worst difference {worst:.3f}, '
                  f'mean {mean:.3f} ({rule})')
            if bad:
                failed += 1
                if diff_dir:
                    save_diff(os.path.join(diff_dir, f'{picture[:-4]}-{name.replace(" ", "-")}.pgm'), a, b)
            if not inked:
                print(f'FAIL: {picture} {name}: no text found in either picture')
                failed += 1
        for (name, a_box), (_, b_box) in zip(framed_boxes(picture, a_origin, scale),
                                             framed_boxes(picture, b_origin, scale)):
            compared += 1
            lost = [f'{which} {", ".join(sides)}' for which, sides in
                    (('reference', missing_sides(a_rows, a_box, scale)), ('test', missing_sides(b_rows, b_box, scale)))
                    if sides]
            if lost:
                print(f'FAIL: {picture} {name} frame: no line at the {"; ".join(lost)}')
                failed += 1
            else:
                print(f'ok: {picture} {name} frame: four lines in both')
    print(f'{compared - failed} passed, {failed} failed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
