#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One version everywhere: what project(VERSION) says must be what the game
# prints, what the store listing and the manual carry, and the newest entry of
# debian/changelog; the listing's release date must be that entry's date.
# usage: version_agreement.sh VERSION RAVLO METAINFO MANPAGE CHANGELOG
set -u
version=$1 game=$2 metainfo=$3 manpage=$4 changelog=$5
failed=0
agree() {  # what, found
  if [[ $2 == "$version" ]]; then echo "ok   $1: $2"; else echo "FAIL $1: '$2', project() says '$version'"; failed=1; fi
}

agree "ravlo --version" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version | sed -n 's/^ravlo //p')"

release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
agree "metainfo newest release" "$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")"
release_date=$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")

agree "manual page" "$(sed -n 's/^\.TH [^"]*"[^"]*" "ravlo \([^"]*\)".*/\1/p' "$manpage")"

# The first line is "ravlo (VERSION) DISTRIBUTION; urgency=...", the entry ends with " -- NAME  DATE".
agree "debian/changelog" "$(sed -n '1s/^ravlo (\([^)]*\)).*/\1/p' "$changelog")"
entry_date=$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$changelog")
entry_day=$(date -u -d "$entry_date" +%F 2>/dev/null)
if [[ -n $entry_day && $entry_day == "$release_date" ]]; then
  echo "ok   release date: $release_date"
else
  echo "FAIL release date: metainfo '$release_date', debian/changelog '$entry_date'"; failed=1
fi
exit $failed
