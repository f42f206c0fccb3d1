#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench preset and runs every benchmark: the engine, start-up and
# memory in each language (offscreen, and under Xvfb when it is installed) and
# one exchange on screen; prints markdown tables with the machine it ran on and
# its load average at the start and the end.
#
# usage: bench/run.sh [--runs N] [--games N] [--langs "L..."] [--no-build] [--from DIR]
#   --runs N     starts of each program per platform and language (default 20)
#   --games N    whole games played through the windows (default 100)
#   --langs "L"  the languages start-up is timed in, as locale names the programs
#                get in LC_ALL (with .UTF-8; default "zh_TW en zh_CN")
#   --no-build   use build/bench as it is
#   --from DIR   use another optimised build with the benchmarks as it is
#                (build/release after scripts/test.sh)
# Raw output is kept in <build>/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/xvfb.sh

runs=20
games=100
langs="zh_TW en zh_CN"
build=1
tree=build/bench
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --langs) langs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --from) tree=${2%/}; build=0; shift 2 ;;
    *) sed -n '8,16p' "$0" >&2; exit 2 ;;
  esac
done

if [[ $build -eq 1 ]]; then
  scripts/ensure-deps.sh test
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(nproc)" >/dev/null
fi
bin=$tree/bench
out=$tree/results
mkdir -p "$out"
[[ -r $bin/programs.sh ]] || { echo "missing $bin/programs.sh: build the bench preset first" >&2; exit 1; }
# ravlo, probe, empty_window and floor_window: the game as users run it, the
# first-paint probe and the two yardsticks.
ravlo='' probe='' empty_window='' floor_window=''
. "$bin/programs.sh"
for program in "$bin/engine_bench" "$bin/startup_bench" "$bin/exchange_bench" "$ravlo" "$empty_window" \
  "$floor_window" "$probe"; do
  [[ -e $program ]] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
done
# The game is timed from spawn until its main window and the new-game dialog have both been painted.
startup_programs=(--probe "$probe" "empty=$empty_window:EmptyWindow" "floor=$floor_window:FloorWindow,FloorDialog"
  "ravlo=$ravlo:Form1,FormNewgame")
load_at_start=$(cat /proc/loadavg)

# Qt wants a private runtime directory; keep its warning out of the timings.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

echo "engine ..." >&2
"$bin/engine_bench" --benchmark_repetitions=5 --benchmark_out="$out/engine.json" \
  --benchmark_out_format=json >"$out/engine.txt" 2>&1

# Start-up in each language: label <platform>/<lang>. One traced start of the
# game first writes its windows' titles into the log: proof of the language it spoke.
startup() {  # platform
  local platform=$1 lang
  for lang in $langs; do
    echo "start-up $platform, $lang ..." >&2
    local lc_all=$lang
    [[ $lang == *.* ]] || lc_all=$lang.UTF-8
    { echo "$platform/$lang:"
      LANGUAGE='' LC_ALL="$lc_all" LD_PRELOAD="$probe" FIRST_PAINT_WINDOWS=Form1,FormNewgame FIRST_PAINT_TRACE=1 \
        "$ravlo" 2>&1 >/dev/null | grep '^paint' || true; } >>"$out/startup.log"
    "$bin/startup_bench" --runs "$runs" --label "$platform/$lang" --lang "$lang" \
      "${startup_programs[@]}" >>"$out/startup.txt" 2>>"$out/startup.log"
  done
}
: >"$out/startup.txt"
: >"$out/startup.log"
QT_QPA_PLATFORM=offscreen startup offscreen

if command -v Xvfb >/dev/null; then
  # One server for the whole run.
  if start_xvfb "$out" 1280x1024 "$out/xvfb.log"; then
    QT_QPA_PLATFORM=xcb startup xvfb
  else
    echo "start-up under X left out" >&2
  fi
  kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
  unset DISPLAY
fi

echo "exchange on screen ..." >&2
QT_QPA_PLATFORM=offscreen "$bin/exchange_bench" --games "$games" >"$out/exchange.txt" 2>"$out/exchange.log"
load_at_end=$(cat /proc/loadavg)

# ---- the table ----
# engine.json flattened to "name<TAB>real_time<TAB>games/s", one line per repetition and per aggregate.
awk -F': ' '
  /"name":/ { if (name != "") print name "\t" t "\t" g; name = $2; gsub(/[",]/, "", name); t = ""; g = "" }
  /"real_time":/ { t = $2; sub(/,$/, "", t) }
  /"games\/s":/ { g = $2; sub(/,$/, "", g) }
  END { if (name != "") print name "\t" t "\t" g }' "$out/engine.json" >"$out/engine.tsv"
engine_row() {  # name label target unit(ns|us|rate) [lt|ge threshold, on the median in ns or /s]
  awk -F'\t' -v name="$1" -v label="$2" -v target="$3" -v unit="$4" -v op="${5:-}" -v limit="${6:-0}" '
    { v = (unit == "rate" ? $3 : $2) + 0 }
    $1 == name { if (n++ == 0 || v < lo) lo = v; if (n == 1 || v > hi) hi = v }
    $1 == name "_median" { med = v }
    END {
      met = op == "lt" ? (med < limit ? "yes" : "**no**") : op == "ge" ? (med >= limit ? "yes" : "**no**") : ""
      f = "%.0f"; u = " ns"
      if (unit == "rate") u = "/s"
      if (unit == "us") { med /= 1000; lo /= 1000; hi /= 1000; f = "%.2f"; u = " µs" }
      printf "| %s | " f "%s (" f "–" f ") | %s | %s |\n", label, med, u, lo, hi, target, met
    }' "$out/engine.tsv"
}

qt_version=$(qtpaths6 --qt-version 2>/dev/null || pkg-config --modversion Qt6Core 2>/dev/null || echo unknown)
system=$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-}")
model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
cat <<EOF

Machine: $(nproc) cores, ${model:-unknown CPU}, ${system:-unknown system}, Qt $qt_version, $(date -u +%Y-%m-%d). Start-up: $runs starts of each program per platform and language, interleaved; exchange: $games games.

$(awk -v start="$load_at_start" -v end="$load_at_end" 'BEGIN {
  split(start, s, " "); split(end, e, " ")
  printf "Load average (/proc/loadavg, 1 / 5 / 15 min): %s / %s / %s at the start, %s / %s / %s at the end: ", s[1], s[2], s[3], e[1], e[2], e[3]
  if (s[1] < 1 && e[1] < 1) print "a quiet machine."
  else print "**taken under load** (1 or more): the wall times stretch and wander; compare the ratios, the CPU-time ones most."
}')

| measure | median (min–max) | target | met |
|---|---|---|---|
| Qt the programs ran with | $qt_version | | |
EOF
engine_row BM_Exchange "**engine: one exchange** (pick, reply, both judgings)" "< 1 µs" ns lt 1000
engine_row BM_Game "engine: one game, deal to taunt" "" us
engine_row BM_Game "**engine: games per second**" "≥ 50,000" rate ge 50000
engine_row BM_ShuffleBoards "engine: shuffle_boards" "" ns
for turn in 1 2 5; do engine_row "BM_PcMove/turn:$turn" "engine: pc_move at turn $turn" "" ns; done
awk '$1 == "exchange" {
  for (i = 2; i < NF; i += 2) v[$i] = $(i + 1)
  met = (v["mean_us"] <= 1000 && v["p99_us"] <= 3000) ? "yes" : "**no**"
  # Flat: the last call of a game within a quarter (or 0.1 ms) of the first.
  d = v["last_us"] - v["first_us"]; if (d < 0) d = -d
  flat = (d <= 0.25 * v["first_us"] || d <= 100) ? "yes" : "**no**"
  printf "| **one exchange on screen: mean / p50 / p99 / max** | **%.0f / %.0f / %.0f / %.0f µs** | mean ≤ 1000, p99 ≤ 3000 µs | %s |\n", v["mean_us"], v["p50_us"], v["p99_us"], v["max_us"], met
  printf "| one exchange on screen: first / last call of a game (means) | %.0f / %.0f µs | flat | %s |\n", v["first_us"], v["last_us"], flat
  printf "| one exchange on screen: CPU time of the thread, mean / p99 (steadier on a busy machine) | %.0f / %.0f µs | | |\n", v["cpu_mean_us"], v["cpu_p99_us"]
  printf "| one exchange on screen: the press alone (game logic), mean | %.0f µs | | |\n", v["press_us"]
  printf "| one exchange on screen: very first of the run (cold) | %.0f µs | | |\n", v["cold_us"]
  printf "| one exchange on screen: deciding press, taunt shown and answered (left out above) | %.0f µs | | |\n", v["ending_us"]
  printf "| one exchange on screen: exchanges timed / games | %d / %d | | |\n", v["exchanges"], v["games"]
}' "$out/exchange.txt"

# One row per platform and language: the programs' medians, the game against
# the floor (the target) and the empty window, and memory (offscreen).
cat <<EOF

Start-up: spawn until every awaited window is painted, median (min–max) of $runs starts; the floor is a window and a dialog with a label each in the game's Ming face. Per run: the median of each run's own ratio; CPU: the ratio of CPU time to the paint.

| language | platform | empty QWidget | floor | ravlo | **ravlo / floor** (≤ 1.10) | ravlo / floor per run, CPU | ravlo / empty | **peak RSS ravlo − empty** (≤ +10 MiB; empty → ravlo) | met |
|---|---|---|---|---|---|---|---|---|---|
EOF
awk -f bench/startup_rows.awk "$out/startup.txt"
