#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ravlo for Windows, made on Debian: installs what is missing, builds Qt for
# Windows from Debian's source once (cached), builds the game and runs its tests
# under Wine, and leaves in build/windows/ the installer, the portable zip and
# the debug symbols. Then it builds them again elsewhere to prove the same
# bytes, and under Wine installs the game, plays it in each language from its
# Start menu entry and uninstalls it.
#
# Usage: scripts/windows.sh [--tests-only]
#   --tests-only  stop after the tests under Wine (CI, when short of time)
set -euo pipefail
mode=${1:-}
cd "$(dirname "$0")/.."
start=$SECONDS
say() { echo "windows: $* (total $((SECONDS - start)) s)"; }

scripts/ensure-deps.sh windows

# Wine takes the Windows user's languages from the Linux locale, which must exist.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
for locale in en_US zh_TW zh_CN; do
  if ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then
    "${as_root[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  fi
done

RAVLO_QT_WINDOWS=$(scripts/windows/build-qt.sh)
export RAVLO_QT_WINDOWS
say "Qt for Windows: $RAVLO_QT_WINDOWS"
# Every time inside the zip and the installer: the last commit's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date -d "$(dpkg-parsechangelog -S Date)" +%s)}
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(Ravlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build/windows

scripts/windows/package.sh "$out/cmake" "$out" --tests
say "built and tested"
# What the player reads: the installed files' text on the real platform under
# Wine, against the Linux build's, in every language at 100 % and 150 %.
cmake --preset release >"$out/linux-configure.log" 2>&1 || { tail -n 30 "$out/linux-configure.log"; exit 1; }
cmake --build --preset release --target ravlo >/dev/null
scripts/windows/check-drawing.sh "$out/stage/ravlo-$version" build/release/src/ui/ravlo "$out/drawing"
say "the text is drawn as on Linux"
if [[ $mode == --tests-only ]]; then
  ls -l "$out"/ravlo-"$version"-*
  exit 0
fi

# The same source, built again in another folder, gives the same bytes. The
# folder is as deep as the first: moc includes each header by a path relative
# to the build folder, and that path is in the debug symbols.
again=build/windows-again
rm -rf "$again"
scripts/windows/package.sh "$again/cmake" "$again" >"$out/again.log" 2>&1 || { tail -n 30 "$out/again.log"; exit 1; }
different=0
for file in stage/ravlo-$version/ravlo.exe ravlo-$version-windows-x86_64.zip ravlo-$version-windows-x86_64-debug.zip \
            ravlo-$version-setup.exe; do
  first=$(sha256sum <"$out/$file" | cut -d' ' -f1) second=$(sha256sum <"$again/$file" | cut -d' ' -f1)
  if [[ $first == "$second" ]]; then
    echo "ok: $file built twice, the same sha256 $first"
  else
    echo "FAIL: $file differs between two builds"; different=1
    # diffoscope takes hours over the debug symbols: a few minutes say enough.
    command -v diffoscope >/dev/null && timeout 300 diffoscope "$out/$file" "$again/$file" | head -n 60 || true
  fi
done
[[ $different -eq 0 ]] || exit 1
say "reproduced"

RAVLO_WINDOW_STYLES_EXE=$PWD/$out/cmake/windows/tests/window_styles.exe \
  scripts/windows/play-installed.sh "$out/ravlo-$version-setup.exe" "$out/screenshots"
say "installed, played and uninstalled under Wine"
ls -l "$out"/ravlo-"$version"-*
