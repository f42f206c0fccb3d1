#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once per
# machine, and prints the folder it is installed in.
#
# The source comes through apt, which checks its signature and hashes as for
# any package; dpkg-source applies Debian's patches. The host tools (moc, rcc,
# uic) are Debian's own Qt of the same version. The install is cached under a
# name made of the Qt version and a hash of this recipe (this script and the
# toolchain file), so a changed recipe builds afresh and an unchanged one is
# reused.
#
# Usage: scripts/windows/build-qt.sh [--print-prefix]
#   --print-prefix  only print where the cached Qt is (or would be)
# Environment: RAVLO_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/ravlo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# shellcheck source=scripts/lib/qt-source.sh
. "$root/scripts/lib/qt-source.sh"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[[ -n "$qt_version" ]] || { echo "build-qt: qt6-base-dev is not installed" >&2; exit 1; }
upstream=${qt_version%%+*}
# The recipe is Qt's configure options (between the recipe marks below) and
# the toolchain file; for Qt 6.5 and later, also the options between the later
# Qt's own marks. Comments are not part of it, nor is the rest of this script:
# rewording one, or changing how the build is run, rebuilds nothing.
later_qt=0
dpkg --compare-versions "$upstream" ge 6.5 && later_qt=1
recipe=$( { sed -n '/^# recipe: begin/,/^# recipe: end/p' "$0"
            [[ $later_qt -eq 0 ]] || sed -n '/^# recipe for Qt 6.5 and later: begin/,/^# recipe for Qt 6.5 and later: end/p' "$0"
            cat "$toolchain"; } \
  | grep -v '^[[:space:]]*\(#\|$\)' | sha256sum | cut -c1-12)
cache=${RAVLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ravlo}
prefix=$cache/qt-$upstream-mingw-w64-$recipe

if [[ "${1:-}" == --print-prefix ]]; then echo "$prefix"; exit 0; fi
if [[ -f "$prefix/.complete" ]]; then echo "$prefix"; exit 0; fi

work=$cache/qt-build-$recipe
log=$work/build.log
start=$SECONDS
# A build of this recipe that was stopped (CI stops one that cannot finish in
# its time) goes on where it stopped.
if [[ -f $work/.configured ]]; then
  echo "build-qt: going on with the build in $work (log: $log)" >&2
else
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "build-qt: building Qt $qt_version for Windows into $prefix (log: $log)" >&2

qt_source_unpack "$work" "$qt_version" "$log" || exit 1
echo "build-qt: source unpacked in $((SECONDS - start)) s" >&2

# recipe: begin
# Only what the game and its tests use. Debian's +dfsg source has no wintab,
# so tablet events go; the rest is left out to save build time. Without
# Direct2D, Qt 6.4 leaves out the DirectWrite 3 font database yet still links
# the Windows plug-in against it, so that goes too. The game draws its text
# with Qt's FreeType font engine, which needs neither.
cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
  -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
  -DINPUT_opengl=no \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
  >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
# recipe: end
# Debian 12's recipe above is the name of every Qt 6.4 built with it, so what
# a later Qt needs is a second configure over the first, here.
if [[ $later_qt -eq 1 ]]; then
# recipe for Qt 6.5 and later: begin
# Qt 6.8 compiles its DirectWrite font code without Direct2D too, and it does
# not build so (it needs the font file loader that only Direct2D's part
# defines), nor without DirectWrite at all (its GDI font database names
# DirectWrite's font face). So Direct2D and both DirectWrites are on, as Qt
# has them by default with this MinGW, whose headers have them all. The game
# still draws with Qt's FreeType. Direct2D's own platform plug-in is built
# with them, and not shipped.
cmake -S "$work/src" -B "$work/build" -DFEATURE_direct2d=ON -DFEATURE_directwrite=ON -DFEATURE_directwrite3=ON \
  >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
# recipe for Qt 6.5 and later: end
fi
touch "$work/.configured"
echo "build-qt: configured in $((SECONDS - start)) s" >&2
fi
qt_build_install "$work" "$prefix" "$qt_version" "$log" "$start" || exit 1
echo "$prefix"
