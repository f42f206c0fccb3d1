#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the store listing as desktops and software centres read them.
# Skips (77) where the validators are not installed (desktop-file-utils, appstream).
# usage: desktop_files.sh DESKTOP METAINFO
set -u
desktop=$1 metainfo=$2
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null ||
  { echo "desktop-file-validate or appstreamcli missing: skipped"; exit 77; }
failed=0
desktop-file-validate "$desktop" || failed=1
grep -qx 'Categories=Game;BoardGame;' "$desktop" || { echo "FAIL categories"; failed=1; }
# The listing is checked under its installed name, which the validator compares with its id.
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
cp "$metainfo" "$dir/org.ravlo.Ravlo.metainfo.xml"
bash "$(dirname "$0")/validate_metainfo.sh" "$dir/org.ravlo.Ravlo.metainfo.xml" --pedantic || failed=1
exit $failed
