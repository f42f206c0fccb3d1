#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own words that the web game can show or say, cut out of Qt's translation.

The web has no Qt installed beside it to load Qt's words from, as a desktop
does: the page would show a text box's own menu in English in every language.
So the words Qt itself gives the game's controls are built into the program,
and only those: all of Qt's words would add 0.1 MB to a first visit, and the Simplified
Chinese face would have to hold their characters too.

Usage: qt-words.py QTBASE_TS OUT_TS
"""
import sys
import xml.etree.ElementTree as ElementTree

# A text box's own menu (the name boxes', the about window's credit box's);
# and the name a window's close box is given in the page's screen-reader layer
# (Qt's own, for a title bar's close box). The game shows no standard button
# and no message box's own words.
CONTEXTS = {'QLineEdit', 'QWidgetTextControl'}
MESSAGES = {('QMdiSubWindow', 'Close')}


def main():
    source, target = sys.argv[1:3]
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in list(root.iter('context')):
        name = context.findtext('name')
        if name in CONTEXTS:
            continue
        for message in list(context.iter('message')):
            if (name, message.findtext('source')) not in MESSAGES:
                context.remove(message)
        if context.find('message') is None:
            root.remove(context)
    tree.write(target, encoding='utf-8', xml_declaration=True)


if __name__ == '__main__':
    main()
