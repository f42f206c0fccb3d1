#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package of an older commit, for the upgrade test, and prints the
# path of its .deb. The commit is RAVLO_UPGRADE_FROM, or else the one that first
# packaged the game. Where that commit's version is not below the current one
# (the version moves only with releases) it becomes <version>~git<date>.<commit>,
# which sorts below it, as a snapshot taken before the release would.
# Built with dpkg-buildpackage, without tests, outside this work tree (the old
# commit's own scripts may not build it as they are now); the Build-Depends
# must be installed already (scripts/package.sh installs today's). The .deb is
# kept in build/older/, the log in build/older.log.
# usage: scripts/build-older-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

commit=${RAVLO_UPGRADE_FROM:-$(git log --diff-filter=A --format=%H -- debian/changelog | tail -n 1)}
[[ -n $commit ]] || { echo "build-older-package: no commit carries debian/changelog" >&2; exit 1; }
commit=$(git rev-parse --short=12 "$commit^{commit}")
current=$(dpkg-parsechangelog -S Version)

out=build/older
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d /tmp/ravlo-older.XXXXXX)
trap 'rm -rf "$work"' EXIT
src=$work/ravlo-$commit
mkdir -p "$src"
git archive "$commit" | tar -xf - -C "$src"
older=$(cd "$src" && dpkg-parsechangelog -S Version)
if ! dpkg --compare-versions "$older" lt "$current"; then
  older="$older~git$(git log -1 --format=%cd --date=format:%Y%m%d "$commit").$commit"
  sed -i "1s/^ravlo ([^)]*)/ravlo ($older)/" "$src/debian/changelog"
fi
echo "build-older-package: $commit as $older (now $current)" >&2
(cd "$src" && dpkg-checkbuilddeps && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -b -us -uc) \
  >build/older.log 2>&1 || {
  echo "build-older-package: the build failed; the end of build/older.log:" >&2
  tail -n 20 build/older.log >&2; exit 1; }
cp "$work"/ravlo_"$older"_*.deb "$out/"
realpath "$out"/ravlo_"$older"_*.deb
