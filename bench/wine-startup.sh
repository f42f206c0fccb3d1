#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows build under Wine, on a virtual X server: ravlo.exe as
# players get it (the stripped install folder scripts/windows.sh leaves in
# build/windows/stage) beside the empty window and the floor built for Windows
# and put in a copy of that folder, timed in turn by startup_bench --wine from
# spawn until the program ends, which the probe plug-in makes it do once its
# windows are painted. One Wine server is kept running for the whole run, as
# Windows is already running when a player starts the game. Prints the table's
# rows (platform "Wine").
#
# usage: bench/wine-startup.sh [--runs N] [--langs "L..."] [--host DIR]
#   --runs N     starts of each program per language (default 20)
#   --langs "L"  the languages (default "zh_TW en zh_CN")
#   --host DIR   the Linux build with bench/startup_bench (default build/release)
# Raw output is kept in build/windows-bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/xvfb.sh

runs=20
langs="zh_TW en zh_CN"
host=build/release
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --langs) langs=$2; shift 2 ;;
    --host) host=${2%/}; shift 2 ;;
    *) sed -n '12,16p' "$0" >&2; exit 2 ;;
  esac
done

version=$(sed -n 's/^project(Ravlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=build/windows/stage/ravlo-$version
[[ -f $stage/ravlo.exe ]] || { echo "missing $stage/ravlo.exe: run scripts/windows.sh first" >&2; exit 1; }
RAVLO_QT_WINDOWS=$(scripts/windows/build-qt.sh)
export RAVLO_QT_WINDOWS
work=build/windows-bench
out=$work/results
mkdir -p "$out"

# The yardsticks and the probe, for Windows, stripped as the game is.
cmake --preset windows -B "$work/cmake" -DRAVLO_BUILD_TESTS=OFF -DRAVLO_BUILD_BENCH=ON >"$out/configure.log" 2>&1 \
  || { tail -n 30 "$out/configure.log"; exit 1; }
cmake --build "$work/cmake" --target empty_window floor_window first_paint_plugin >"$out/build.log" 2>&1 \
  || { tail -n 30 "$out/build.log"; exit 1; }
cmake --build "$host" --target startup_bench >>"$out/build.log" 2>&1 || { tail -n 30 "$out/build.log"; exit 1; }
rm -rf "$work/stage"
cp -a "$stage" "$work/stage"
mkdir -p "$work/stage/generic"
for program in bench/empty_window.exe bench/floor_window.exe bench/ravlo_first_paint.dll; do
  dest=$work/stage/$(basename "$program")
  [[ $program == *.dll ]] && dest=$work/stage/generic/$(basename "$program")
  x86_64-w64-mingw32-objcopy --strip-all "$work/cmake/$program" "$dest"
done

xvfb_pid=
export WINEPREFIX=$PWD/$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb "$out" 1280x1024 "$out/xvfb.log"
[[ -f $WINEPREFIX/system.reg ]] || { wineboot -i >/dev/null 2>&1; wineserver -w; }
wineserver -p
load_at_start=$(cut -d" " -f1-3 /proc/loadavg)

: >"$out/startup.txt"
for lang in $langs; do
  echo "start-up under Wine, $lang ..." >&2
  "$host/bench/startup_bench" --wine --runs "$runs" --label "wine/$lang" --lang "$lang" \
    "empty=$work/stage/empty_window.exe:EmptyWindow" "floor=$work/stage/floor_window.exe:FloorWindow,FloorDialog" \
    "ravlo=$work/stage/ravlo.exe:Form1,FormNewgame" >>"$out/startup.txt" 2>>"$out/startup.log"
done
load_at_end=$(cut -d" " -f1-3 /proc/loadavg)
echo "Wine $(wine --version 2>/dev/null), $(nproc) cores, $(date -u +%Y-%m-%d); load average $load_at_start at the start, $load_at_end at the end; $runs starts of each program per language, interleaved."
echo
awk -f bench/startup_rows.awk "$out/startup.txt"
