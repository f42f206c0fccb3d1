#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly from Debian's own qt6-base source with Debian's
# emscripten, once per machine, and prints the folder it is installed in.
#
# As for Windows: the source comes through apt and dpkg-source applies
# Debian's patches, then ours for the WebAssembly platform (web/qt/*.patch);
# the host tools (moc, rcc, uic) are Debian's own Qt of the same version. The
# install is cached under a name made of the Qt version and a hash of this
# recipe (Qt's configure options below, our patches and the emscripten
# version), so a changed recipe builds afresh and an unchanged one is reused.
#
# Qt looks for emscripten in an "EMSDK" folder laid out as emscripten's own
# installer lays it out. Debian installs emscripten elsewhere, so a small such
# folder of links ($prefix/emsdk) stands for it, here and when the game is
# built (scripts/web.sh exports EMSDK to it).
#
# Usage: scripts/web/build-qt.sh [--print-prefix]
#   --print-prefix  only print where the cached Qt is (or would be)
# Environment: RAVLO_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/ravlo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=scripts/lib/qt-source.sh
. "$root/scripts/lib/qt-source.sh"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[[ -n "$qt_version" ]] || { echo "build-qt: qt6-base-dev is not installed" >&2; exit 1; }
em_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)
[[ -n "$em_version" ]] || { echo "build-qt: emscripten is not installed" >&2; exit 1; }
upstream=${qt_version%%+*}
# The recipe is Qt's configure options (between the recipe marks below), our
# patches and the emscripten package's version; comments are not part of it.
patches=("$root"/web/qt/*.patch)
recipe=$( { sed -n '/^# recipe: begin/,/^# recipe: end/p' "$0"; cat "${patches[@]}"; echo "emscripten $em_version"; } \
  | grep -v '^[[:space:]]*\(#\|$\)' | sha256sum | cut -c1-12)
# Debian's emscripten runs its Python scripts with the system's Python; a
# Python first on the PATH (a version manager's, say) may be slower to start or
# lack what they need, once per compiler call.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
cache=${RAVLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ravlo}
prefix=$cache/qt-$upstream-wasm-$recipe

# The EMSDK folder: upstream/emscripten holds Debian's emscripten (its
# commands, its Python and its CMake files), and .emscripten names it as
# emscripten's installer would.
make_emsdk() {
  local emsdk=$1 dir=$1/upstream/emscripten entry
  [[ -f $emsdk/.emscripten ]] && return 0
  rm -rf "$emsdk" && mkdir -p "$dir"
  for entry in /usr/share/emscripten/*; do ln -s "$entry" "$dir/"; done
  for entry in /usr/bin/em*; do ln -sfn "$entry" "$dir/"; done
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
}

if [[ "${1:-}" == --print-prefix ]]; then echo "$prefix"; exit 0; fi
if [[ -f "$prefix/.complete" ]]; then make_emsdk "$prefix/emsdk"; echo "$prefix"; exit 0; fi

work=$cache/qt-build-$recipe
log=$work/build.log
start=$SECONDS
# A build of this recipe that was stopped goes on where it stopped.
if [[ -f $work/.configured ]]; then
  echo "build-qt: going on with the build in $work (log: $log)" >&2
  make_emsdk "$prefix/emsdk"
  export EMSDK=$prefix/emsdk
else
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "build-qt: building Qt $qt_version for WebAssembly into $prefix (log: $log)" >&2
qt_source_unpack "$work" "$qt_version" "$log" || exit 1
for qt_patch in "${patches[@]}"; do
  patch -d "$work/src" -p1 --forward <"$qt_patch" >>"$log" 2>&1 \
    || { echo "build-qt: $qt_patch does not apply to Qt $qt_version (log: $log)" >&2; exit 1; }
done
echo "build-qt: source unpacked in $((SECONDS - start)) s" >&2
make_emsdk "$prefix/emsdk"
export EMSDK=$prefix/emsdk

# recipe: begin
# Only what the game and its tests use: Core, Gui, Widgets and Test, static as
# Qt for WebAssembly must be, without threads (a page that shares memory
# between threads needs headers a static host may not send). The game waits
# in modal dialogs, which Qt for WebAssembly runs only with asyncify.
cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_thread=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
# recipe: end
touch "$work/.configured"
echo "build-qt: configured in $((SECONDS - start)) s" >&2
fi
qt_build_install "$work" "$prefix" "$qt_version" "$log" "$start" || exit 1
echo "$prefix"
