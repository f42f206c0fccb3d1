#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the faces the web page ships down to the characters the game can show.

A page sees no faces of the system, so the game brings its own, and every byte
of them is downloaded before the first window. The characters are those of the
game's words (every language's, in translations/*.ts, whose sources are the
original's texts, and the sources themselves), of Qt's own words for the
controls the game uses, and printable ASCII. The bitmaps the Ming face carries
for small sizes are kept (EBDT/EBLC): without them its text is not as crisp as
on a desktop.

Usage: cut-faces.py OUT_DIR --text FILE... --qt-words TS... --face PATH[#FAMILY]=NAME...
  --qt-words: Qt's words the game can show, as web/qt-words.py cuts them.
  #FAMILY picks the face of that family from a collection (.ttc).
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

def text_characters(paths):
    found = set()
    for path in paths:
        with open(path, encoding='utf-8') as file:
            found |= set(file.read())
    return found


def qt_characters(paths):
    found = set()
    for path in paths:
        for message in ElementTree.parse(path).getroot().iter('message'):
            for tag in ('source', 'translation'):
                found |= set(message.findtext(tag) or '')
    return found


def face_number(path, family):
    if not family:
        return 0
    for number, font in enumerate(TTCollection(path).fonts):
        if font['name'].getDebugName(1) == family:
            return number
    sys.exit(f'cut-faces: no face of the family {family} in {path}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('out_dir')
    parser.add_argument('--text', nargs='+', default=[])
    parser.add_argument('--qt-words', nargs='*', default=[])
    parser.add_argument('--face', nargs='+', required=True, help='PATH[#FAMILY]=OUTPUT_NAME')
    args = parser.parse_args()

    characters = text_characters(args.text) | qt_characters(args.qt_words) | {chr(c) for c in range(0x20, 0x7f)}
    # Layout and line breaks, not glyphs.
    characters = {c for c in characters if c >= ' ' and c != '\x7f'}
    unicodes = sorted(ord(c) for c in characters)

    os.makedirs(args.out_dir, exist_ok=True)
    for face in args.face:
        source, name = face.rsplit('=', 1)
        path, _, family = source.partition('#')
        options = subset.Options()
        options.font_number = face_number(path, family)
        # Everything but the glyphs left out: names in every language (the
        # game finds a face by its Chinese name too), hinting, layout, and
        # the Ming face's bitmaps.
        options.name_IDs = ['*']
        options.name_languages = ['*']
        options.name_legacy = True
        options.layout_features = ['*']
        options.notdef_outline = True
        options.drop_tables = [t for t in options.drop_tables if t not in ('EBDT', 'EBLC', 'EBSC')]
        font = subset.load_font(path, options)
        had = {tag for tag in ('EBDT', 'EBLC') if tag in font}
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        lost = had - set(font.keys())
        if lost:
            sys.exit(f'cut-faces: {path} lost its bitmaps ({", ".join(sorted(lost))})')
        out = os.path.join(args.out_dir, name)
        subset.save_font(font, out, options)
        print(f'cut-faces: {name}: {os.path.getsize(path)} -> {os.path.getsize(out)} bytes, '
              f'{len(TTFont(out).getGlyphOrder())} glyphs{" with bitmaps" if had else ""}')


if __name__ == '__main__':
    main()
