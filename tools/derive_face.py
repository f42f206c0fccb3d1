#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Derives the game's Simplified Chinese face from Noto Sans CJK SC.

    derive_face.py SOURCE.ttc OUT.otf STYLE TRANSLATION.ts...

Noto's own line is 1.448 em (17.4 px at the windows' 12 px) where the windows
give a line of about 13 px, so its texts would not fit. The copy keeps Noto's
glyphs and hints unchanged and gives the line 1.10 em, 900 units up and 200
down, 13.2 px at 12 px, which Qt lays out 14 px apart: the Chinese glyphs reach
856 and -161, so two rows of pixels stay between two lines of Chinese (at
1.08 em lines stood a pixel apart or touched, and read as one dense block),
three lines still draw within the about window's 41 px, and the two pixels
below the baseline keep the tail of a y or p in a group box's title, which
clips at the line. It holds
printable ASCII and the characters of the translations given (the game's; on the web, Qt's own words too) and no more: 0.1 MB, where GB 2312 made 3.4 MB and cost start-up two fifths
more time (a name typed in other characters is drawn in a fallback face). It is
renamed, as the SIL Open Font License asks of a modified font.
Nothing in it depends on the time or the build folder: the same input gives
the same bytes.
"""

import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTCollection

SOURCE_FAMILY = "Noto Sans CJK SC"
FAMILY = "Ravlo Sans SC"
ASCENT, DESCENT = 900, -200  # 1.10 em of the source's 1000 units
USE_TYPO_METRICS = 1 << 7


def wanted_characters(ts_paths):
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for ts_path in ts_paths:
        wanted |= translated_characters(ts_path)
    return wanted


def translated_characters(ts_path):
    characters = set()
    for translation in ElementTree.parse(ts_path).iter("translation"):
        characters.update("".join(translation.itertext()))
    return {c for c in characters if c.isprintable()}


def source_font(ttc_path):
    for font in TTCollection(ttc_path, recalcTimestamp=False).fonts:
        if font["name"].getDebugName(1) == SOURCE_FAMILY:
            return font
    sys.exit(f"{ttc_path} holds no {SOURCE_FAMILY}")


def set_line(font):
    os2, hhea = font["OS/2"], font["hhea"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ASCENT, DESCENT, 0
    os2.version = max(os2.version, 4)  # the first to define the bit
    os2.fsSelection |= USE_TYPO_METRICS
    hhea.ascent, hhea.descent, hhea.lineGap = ASCENT, DESCENT, 0
    # Windows' own text drawing clips at these: the glyphs' true extent.
    glyphs = font.getGlyphSet()
    top, bottom = ASCENT, DESCENT
    for name in font.getGlyphOrder():
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        if pen.bounds:
            bottom, top = min(bottom, pen.bounds[1]), max(top, pen.bounds[3])
    os2.usWinAscent, os2.usWinDescent = int(round(top)), int(round(-bottom))


def rename(font, style):
    name = font["name"]
    full = f"{FAMILY} {style}" if style != "Regular" else FAMILY
    postscript = f"{FAMILY.replace(' ', '')}-{style}"
    version = name.getDebugName(5) or ""
    kept = {0, 7, 8, 9, 10, 11, 12, 13, 14}  # copyright, trademark notice, makers, licence
    name.names = [record for record in name.names if record.nameID in kept]
    for name_id, text in ((1, FAMILY), (2, style), (3, f"{postscript};{version}"), (4, full),
                          (5, version), (6, postscript),
                          (10, "Noto Sans CJK SC with a line of 1.10 em, for the game Ravlo.")):
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName, top.FamilyName = full, FAMILY


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    source, out, style = argv[1:4]
    characters = wanted_characters(argv[4:])
    font = source_font(source)
    options = subset.Options()
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters))
    subsetter.subset(font)
    set_line(font)
    rename(font, style)
    # The source's own dates stay: no time of the build gets in.
    font.save(out, reorderTables=True)


if __name__ == "__main__":
    main(sys.argv)
