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

status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$work/$name"; then
    echo "translations: lupdate changes $name; build the update_translations target and translate" >&2
    status=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "translations: $name has messages above that are not finished" >&2
    status=1
  fi
done
count=$(grep -c '<message' "$root/translations/ravlo_en.ts")
[[ $status -eq 0 ]] && echo "translations: $(ls "$root"/translations/*.ts | wc -l) languages, $count messages each, all finished and up to date"
exit $status
