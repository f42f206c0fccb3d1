#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what the Windows build draws under Wine, on its real `windows`
# platform, with what the Linux build draws on X11, for the same texts, faces
# and scale, in every language (tests/e2e/x11_drawn_text.sh takes the pictures,
# tests/e2e/compare_drawn.py compares them). Each Wine prefix is set up as a
# player's Windows (windows/wine-prefix.sh).
#
# Usage: scripts/windows/check-drawing.sh STAGE_DIR LINUX_RAVLO OUT_DIR [--all]
#   STAGE_DIR    the Windows install folder (with ravlo.exe)
#   LINUX_RAVLO  the Linux build's ravlo
#   OUT_DIR      pictures, logs and the places that differ
#   (default)    the faces the game ships, ClearType on, 100 % and 150 %
#   --all        also 125 % and 200 %, smoothing off, and the Traditional and
#                Simplified Chinese Windows' own faces
# RAVLO_DRAWING_MATCH, a regular expression, keeps only the runs whose names
# (LANGUAGE@SCALE-FACES-SMOOTHING, as printed) it matches; RAVLO_DRAWING_LANGUAGES
# (say "en zh_CN") keeps those languages only.
# Exit status 0 when every comparison passed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
stage=$(realpath "$1") linux=$(realpath "$2") out=$(realpath -m "$3") all=${4:-}
[[ -f $stage/ravlo.exe && -x $linux ]] || { echo "usage: $0 STAGE_DIR LINUX_RAVLO OUT_DIR [--all]" >&2; exit 2; }
mkdir -p "$out"
# Pictures of an earlier run are not this build's: the Linux pictures, taken
# once per language and scale, serve this run's Windows runs only.
rm -rf "$out"/linux-* "$out"/windows-* "$out"/diff-* "$out"/compare-*
prefixes=${RAVLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ravlo}/wine-prefixes
xvfb_pid=""
cleanup() { [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; }
trap cleanup EXIT
# shellcheck source=scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
start_xvfb "$out" 1600x1200 "$out/xvfb.log" || exit 1
start_wine_window_states
# server_answers: waits up to 10 s for the X server to answer a new client.
server_answers() {
  local _
  for _ in $(seq 20); do timeout 5 xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.5; done
  return 1
}
# linux_pictures LANGUAGE LOCALE SCALE DIR: the Linux build's pictures.
linux_pictures() {
  server_answers || { echo "the X server $DISPLAY does not answer"; return 1; }
  LANGUAGE= LC_ALL=$2 bash "$root/tests/e2e/x11_drawn_text.sh" "$1" "$4" -- \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" "$linux"
}

# A mainland Windows's own Song face, 宋体, stands for here as Debian's mainland Song face.
cn_face=$(fc-list -f '%{file}\n' 'AR PL SungtiL GB' | head -n 1)

if [[ $all == --all ]]; then
  kinds=(none tw cn) scales=(1 1.25 1.5 2) smoothings=(cleartype off)
else
  kinds=(none) scales=(1 1.5) smoothings=(cleartype)
fi
failed=0 passed=0
declare -A dpi_of=([1]=96 [1.25]=120 [1.5]=144 [2]=192)
for language in ${RAVLO_DRAWING_LANGUAGES:-zh_TW en zh_CN}; do
  locale=$language.UTF-8
  [[ $language == en ]] && locale=en_US.UTF-8
  for scale in "${scales[@]}"; do
    reference=$out/linux-$language@$scale
    if [[ ! -f $reference/scale.txt ]]; then
      linux_pictures "$language" "$locale" "$scale" "$reference" >"$reference.log" 2>&1
      status=$?
      # A game that could not reach the X server says nothing about its text:
      # that is said, with what the server logged, and tried once more.
      if ((status != 0)) && grep -q 'no Qt platform plugin could be initialized' "$reference.log"; then
        echo "note: the Linux game, $language at $scale, could not reach $DISPLAY; once more. The log and the server's:"
        grep -i -E 'qt\.qpa|display|server|FAIL' "$reference.log" | head -n 8 | sed 's/^/  /'
        tail -n 5 "$out/xvfb.log" | sed 's/^/  server: /'
        mv "$reference.log" "$reference.first.log"
        rm -rf "$reference"
        sleep 5
        linux_pictures "$language" "$locale" "$scale" "$reference" >"$reference.log" 2>&1
        status=$?
      fi
      if ((status != 0)); then
        echo "FAIL: the Linux pictures, $language at $scale:"; grep -v '^ok: ' "$reference.log" | tail -n 12
        failed=$((failed + 1)); continue
      fi
    fi
    # The original's bitmaps are drawn one pixel per pixel, at 100 % only.
    mode=--smoothed
    [[ $language == zh_TW && $scale == 1 ]] && mode=--bitmap
    for kind in "${kinds[@]}"; do
      # A Windows of one language has only its own Chinese face.
      [[ $kind == tw && $language != zh_TW ]] && continue
      [[ $kind == cn && $language != zh_CN ]] && continue
      for smoothing in "${smoothings[@]}"; do
        name=$language@$scale-$kind-$smoothing
        [[ $name =~ ${RAVLO_DRAWING_MATCH:-.} ]] || continue
        prefix=$prefixes/$kind-${dpi_of[$scale]}-$smoothing
        bash "$root/windows/wine-prefix.sh" "$prefix" --dpi "${dpi_of[$scale]}" --smoothing "$smoothing" \
          --faces "$kind" ${cn_face:+--cn-face "$cn_face"} || { echo "FAIL: $name: no Wine prefix"; failed=$((failed + 1)); continue; }
        pictures=$out/windows-$name
        rm -rf "$pictures"
        if ! (source "$prefix/env" && LANGUAGE= LC_ALL=$locale bash "$root/tests/e2e/x11_drawn_text.sh" \
              "$language" "$pictures" -- wine "$stage/ravlo.exe") >"$pictures.log" 2>&1; then
          echo "FAIL: $name: the Windows pictures:"; tail -n 5 "$pictures.log"
          (source "$prefix/env" && wineserver -k) 2>/dev/null
          failed=$((failed + 1)); continue
        fi
        (source "$prefix/env" && wineserver -w)
        if python3 "$root/tests/e2e/compare_drawn.py" "$reference" "$pictures" "$mode" --diff "$out/diff-$name" \
             >"$out/compare-$name.txt"; then
          echo "ok: $name ($mode): $(tail -n 1 "$out/compare-$name.txt")"
          passed=$((passed + 1))
        else
          echo "FAIL: $name ($mode): $(tail -n 1 "$out/compare-$name.txt"); the places that differ:"
          grep '^FAIL' "$out/compare-$name.txt" | head -n 8 | sed 's/^/  /'
          failed=$((failed + 1))
        fi
      done
    done
  done
done
echo "drawing: $passed passed, $failed failed"
exit $((failed > 0))
