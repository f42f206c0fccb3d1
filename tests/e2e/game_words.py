#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the window titles and menu words that the game shows in one language.

Usage: game_words.py zh_TW|en|zh_CN

The original words are read from the game's sources, found by the code around
them (the call that sets a window's title, the objectName of a menu item), and
the other languages' from translations/ravlo_<code>.ts, so that a player driving
the game from outside knows its windows by their titles without a copy of the
words that could drift from the game.

Output: one "key<TAB>text" line each, keys main, new_game, hand_entry, remark,
help, about, menu_game, menu_restart, menu_exit, menu_help, menu_help_form,
menu_about; the remark title keeps its "%1" for the remark's number.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LITERAL = r'"((?:[^"\\]|\\.)*)"'


class Missing(Exception):
    pass


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def source(path):
    return (ROOT / path).read_text(encoding='utf-8')


def translations(language):
    """{(context, source): translation} of one .ts file; empty for the original."""
    if language == 'zh_TW':
        return None
    tree = ElementTree.parse(ROOT / 'translations' / f'ravlo_{language}.ts')
    words = {}
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            words[(name, message.findtext('source'))] = message.findtext('translation') or ''
    return words


def translate(words, context, text):
    if words is None:
        return text
    translated = words.get((context, text))
    if not translated:
        raise Missing(f'no translation of "{text}" in context {context}')
    return translated


def window_title(words, path, context):
    """The title a window sets in its constructor: literals and tr() pieces joined."""
    call = re.search(r'setWindowTitle\((.*?)\);', source(path), re.S)
    if not call:
        raise Missing(f'no setWindowTitle in {path}')
    pieces = re.findall(r'(QStringLiteral|tr)\(\s*' + LITERAL + r'\s*\)', call.group(1))
    if not pieces:
        raise Missing(f'no text in the setWindowTitle of {path}')
    return ''.join(translate(words, context, unescape(text)) if kind == 'tr' else unescape(text)
                   for kind, text in pieces)


def menu_word(words, object_name):
    """The caption of the menu or menu item whose objectName is set right after it."""
    found = re.search(r'add(?:Menu|Action)\(tr\(' + LITERAL + r'\)[^\n]*\n\s*\w+->setObjectName\(QStringLiteral\("'
                      + re.escape(object_name) + r'"\)\)', source('src/ui/main_window.cpp'))
    if not found:
        raise Missing(f'no menu entry named {object_name} in src/ui/main_window.cpp')
    return translate(words, 'ravlo::MainWindow', unescape(found.group(1)))


def remark_title(words):
    found = re.search(r'translate\("Remarks",\s*' + LITERAL + r'\)', source('src/ui/remarks.cpp'))
    if not found or '%1' not in found.group(1):
        raise Missing('no remark title with %1 in src/ui/remarks.cpp')
    return translate(words, 'Remarks', unescape(found.group(1)))


def main(argv):
    if len(argv) != 2 or argv[1] not in ('zh_TW', 'en', 'zh_CN'):
        print('usage: game_words.py zh_TW|en|zh_CN', file=sys.stderr)
        return 2
    words = translations(argv[1])
    try:
        table = {
            'main': window_title(words, 'src/ui/main_window.cpp', 'ravlo::MainWindow'),
            'new_game': window_title(words, 'src/ui/dialogs/new_game_dialog.cpp', 'ravlo::NewGameDialog'),
            'hand_entry': window_title(words, 'src/ui/dialogs/hand_entry_dialog.cpp', 'ravlo::HandEntryDialog'),
            'remark': remark_title(words),
            'help': window_title(words, 'src/ui/dialogs/help_window.cpp', 'ravlo::HelpWindow'),
            'about': window_title(words, 'src/ui/dialogs/about_window.cpp', 'ravlo::AboutWindow'),
        }
        for key, name in (('menu_game', 'game'), ('menu_restart', 'reast'), ('menu_exit', 'exit_menu'),
                          ('menu_help', 'help'), ('menu_help_form', 'help_form'), ('menu_about', 'about')):
            table[key] = menu_word(words, name)
    except Missing as error:
        print(f'game_words.py: {error}', file=sys.stderr)
        return 1
    for key, text in table.items():
        if '\t' in text or '\n' in text:
            print(f'game_words.py: the {key} text holds a tab or a line break', file=sys.stderr)
            return 1
        print(f'{key}\t{text}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
