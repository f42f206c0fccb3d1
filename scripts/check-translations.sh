#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations agree with the sources: lupdate run over src/ui changes no
# .ts file, and every message of every language is finished (none unfinished,
# vanished or obsolete). Run by CTest as translations.up_to_date.
# Usage: scripts/check-translations.sh LUPDATE [lupdate options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root"/translations/*.ts "$work"/
# The same scan as the update_translations target: the game's sources with their include path.
"$lupdate" -silent "$@" -I "$root/src" -extensions cpp,h "$root/src/ui" -ts "$work"/*.ts

# Compared as messages, not bytes: each Qt release's lupdate lays the file out in its own way.
python3 - "$root/translations" "$work" <<'PY'
import pathlib, sys, xml.etree.ElementTree as ET

def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            key = (context.findtext('name'), message.findtext('source'), message.findtext('comment'))
            translation = message.find('translation')
            found[key] = (message.findtext('extracomment'), translation.text, translation.get('type'))
    return found

committed_dir, scanned_dir = map(pathlib.Path, sys.argv[1:])
failed = False
files = sorted(committed_dir.glob('*.ts'))
for ts in files:
    committed, scanned = messages(ts), messages(scanned_dir / ts.name)
    for key in sorted(set(committed) | set(scanned), key=str):
        if committed.get(key) != scanned.get(key):
            print(f'translations: lupdate changes {ts.name}: {key[0]} "{key[1]}": '
                  f'{committed.get(key)} -> {scanned.get(key)}')
            failed = True
    for key, (_, text, kind) in sorted(committed.items(), key=str):
        if kind in ('unfinished', 'vanished', 'obsolete') or not text:
            print(f'translations: {ts.name}: {key[0]} "{key[1]}" is {kind or "empty"}')
            failed = True
if failed:
    print('translations: build the update_translations target, translate, and drop vanished messages '
          '(lupdate -no-obsolete)', file=sys.stderr)
    sys.exit(1)
print(f'translations: {len(files)} languages, {len(committed)} messages each, all finished and up to date')
PY
