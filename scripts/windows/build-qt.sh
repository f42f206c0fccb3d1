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

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[[ -n "$qt_version" ]] || { echo "build-qt: qt6-base-dev is not installed" >&2; exit 1; }
upstream=${qt_version%%+*}
# The recipe is Qt's configure options (between the recipe marks below) and
# the toolchain file. Comments are not part of it, nor is the rest of this
# script: rewording one, or changing how the build is run, rebuilds nothing.
recipe=$( { sed -n '/^# recipe: begin/,/^# recipe: end/p' "$0"; cat "$toolchain"; } \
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
mkdir -p "$work/lists/partial"
echo "build-qt: building Qt $qt_version for Windows into $prefix (log: $log)" >&2

# A deb-src line for every Debian deb entry of this release, taken from the
# machine's own apt sources at run time, in a private list: the system's apt
# configuration is left as it is.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    awk -v c="$codename" '$1 == "deb" && index($0, " " c) { $1 = "deb-src"; print }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    # deb822: one block per entry; each URI and suite becomes one line.
    awk -v c="$codename" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
            if (index(s[j], c) == 1)
              printf "deb-src %s%s %s %s\n", (key != "" ? "[signed-by=" key "] " : ""), u[i], s[j], comps
        types = ""; enabled = ""; key = ""; comps = ""; nu = 0; ns = 0
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "") }
      field == "types" { types = $0 }
      field == "uris" { nu = split($0, u, " ") }
      field == "suites" { ns = split($0, s, " ") }
      field == "components" { comps = $0 }
      field == "signed-by" { key = $0 }
      field == "enabled" { enabled = $0 }
      END { flush() }' "$f"
  done
} >"$work/sources.list"
[[ -s "$work/sources.list" ]] || { echo "build-qt: no Debian deb entry for $codename in the apt sources" >&2; exit 1; }

apt_private=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
[[ $(id -u) -eq 0 ]] && apt_private+=(-o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" -qq update >>"$log" 2>&1 || { tail -n 20 "$log"; exit 1; }
# --only-source names the source package; the version is the installed one,
# which the host tools are.
(cd "$work" && apt-get "${apt_private[@]}" -qq --only-source source --download-only "qt6-base=$qt_version") \
  >>"$log" 2>&1 || { tail -n 20 "$log"; exit 1; }
dsc=$(echo "$work"/qt6-base_*.dsc)
# apt has checked the files against the signed archive index. dpkg-source
# checks them against the .dsc, and the uploader's signature too where
# debian-keyring is installed, then applies Debian's patches.
dpkg-source --require-valid-signature --require-strong-checksums -x "$dsc" "$work/src" >>"$log" 2>&1 \
  || dpkg-source --require-strong-checksums -x "$dsc" "$work/src" >>"$log" 2>&1 \
  || { tail -n 20 "$log"; exit 1; }
echo "build-qt: source unpacked in $((SECONDS - start)) s" >&2

# recipe: begin
# Only what the game and its tests use. Debian's +dfsg source has no wintab,
# so tablet events go; the rest is left out to save build time. Without
# Direct2D, Qt 6.4 leaves out the DirectWrite 3 font database yet still links
# the Windows plug-in against it, so that goes too (GDI draws the text, as it
# does by default).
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
touch "$work/.configured"
echo "build-qt: configured in $((SECONDS - start)) s" >&2
fi
cmake --build "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
echo "build-qt: built in $((SECONDS - start)) s" >&2
cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
mkdir -p "$prefix/share/licenses" && cp -r "$work/src/LICENSES" "$prefix/share/licenses/qt6-base"
echo "$qt_version" >"$prefix/.complete"
cp "$log" "$prefix/build.log"
rm -rf "$work"
echo "build-qt: installed in $((SECONDS - start)) s" >&2
echo "$prefix"
