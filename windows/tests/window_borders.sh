#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the title bar and border of each of the game's windows on Windows, as
# Windows itself keeps them: the style bits that it draws the frame from. Runs
# the Windows build under Wine, opens each window in turn with real X input
# (main window and new-game dialog at start, the hand-entry window from the
# dialog's panel, a closing remark at the end of a game, help and about from
# the menu), reads the bits with window_styles.exe while the window is open,
# and ends the game from its menu.
#
# Usage: window_borders.sh GAME_EXE
#
# The caller provides DISPLAY (an X server without a window manager) and
# WINEPREFIX. The game runs with the original texts (LC_ALL=zh_TW.UTF-8).
# window_styles.exe is RAVLO_WINDOW_STYLES_EXE if set, else built here from
# window_styles.c with the MinGW compiler. Time limits as for
# tests/e2e/x11_play_game.sh. Exit status 0 when every window has the border
# it must have and the game ended with status 0.
set -u

[[ $# -eq 1 && -f $1 ]] || {
  echo "usage: $0 GAME_EXE" >&2
  exit 2
}
game_exe=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
language=zh_TW
work=""
checked=0 failed=0

fail() {
  echo "FAIL: $*"
  list_windows
  kill_game
  if [[ -n $work && -s $work/game.log ]]; then
    echo "the game's output (last lines):"
    tail -n 15 "$work/game.log" | sed 's/^/  /'
  fi
  echo "FAIL: $checked windows checked, $failed with a wrong border, the run stopped"
  [[ -n $work ]] && rm -rf "$work"
  exit 1
}

# shellcheck source-path=SCRIPTDIR source=../../tests/e2e/x11_helpers.sh
source "$here/../../tests/e2e/x11_helpers.sh"
need_tools xdotool xprop python3 setsid wine
[[ -n ${WINEPREFIX:-} ]] || fail "WINEPREFIX is not set"
work=$(mktemp -d)
trap 'fail "interrupted"' INT TERM
load_words
screen_size

styles_exe=${RAVLO_WINDOW_STYLES_EXE:-}
if [[ -z $styles_exe ]]; then
  styles_exe=$work/window_styles.exe
  compiler=$(command -v x86_64-w64-mingw32-gcc-posix || command -v x86_64-w64-mingw32-gcc) ||
    fail "no MinGW compiler to build window_styles.exe (or set RAVLO_WINDOW_STYLES_EXE)"
  "$compiler" -O2 -Wall -municode -o "$styles_exe" "$here/window_styles.c" || fail "cannot build window_styles.exe"
fi
[[ -f $styles_exe ]] || fail "no $styles_exe"

# --- What each window must have. ---
# Bits of GWL_STYLE and GWL_EXSTYLE. WS_CAPTION is WS_BORDER | WS_DLGFRAME: a
# title bar on a fixed frame; WS_THICKFRAME is the sizing frame.
declare -A bit=(
  [WS_CAPTION]=0x00C00000 [WS_SYSMENU]=0x00080000 [WS_THICKFRAME]=0x00040000
  [WS_MINIMIZEBOX]=0x00020000 [WS_MAXIMIZEBOX]=0x00010000
  [WS_EX_DLGMODALFRAME]=0x00000001 [WS_EX_TOOLWINDOW]=0x00000080
  [WS_EX_CONTEXTHELP]=0x00000400 [WS_EX_APPWINDOW]=0x00040000
)
# Window: the bits it must have, and those it must not. The fixed single
# border: title bar and close box (WS_SYSMENU), no sizing frame, no minimise,
# maximise or help box, not the thicker dialog frame nor a tool window's
# small title bar. The hand-entry window: the same on a tool window's small
# title bar, and no forced place in the task bar. The closing remark is a
# plain message box: title bar and close box on a fixed frame, no other box;
# its frame's depth is the platform's.
declare -A must_set=(
  [main]="WS_CAPTION WS_SYSMENU"
  [new_game]="WS_CAPTION WS_SYSMENU"
  [help]="WS_CAPTION WS_SYSMENU"
  [about]="WS_CAPTION WS_SYSMENU"
  [hand_entry]="WS_CAPTION WS_SYSMENU WS_EX_TOOLWINDOW"
  [remark]="WS_CAPTION WS_SYSMENU"
)
fixed_single_clear="WS_THICKFRAME WS_MINIMIZEBOX WS_MAXIMIZEBOX WS_EX_CONTEXTHELP WS_EX_DLGMODALFRAME WS_EX_TOOLWINDOW"
declare -A must_clear=(
  [main]=$fixed_single_clear
  [new_game]=$fixed_single_clear
  [help]=$fixed_single_clear
  [about]=$fixed_single_clear
  [hand_entry]="WS_THICKFRAME WS_MINIMIZEBOX WS_MAXIMIZEBOX WS_EX_CONTEXTHELP WS_EX_DLGMODALFRAME WS_EX_APPWINDOW"
  [remark]="WS_THICKFRAME WS_MINIMIZEBOX WS_MAXIMIZEBOX WS_EX_CONTEXTHELP WS_EX_TOOLWINDOW"
)

# verdict KEY STYLE EXSTYLE: prints what is wrong with the bits, nothing when right.
verdict() {
  local key=$1 style=$2 exstyle=$3 name value mask wrong=()
  for name in ${must_set[$key]}; do
    mask=${bit[$name]}
    [[ $name == WS_EX_* ]] && value=$exstyle || value=$style
    (((value & mask) == mask)) || wrong+=("no $name")
  done
  for name in ${must_clear[$key]}; do
    mask=${bit[$name]}
    [[ $name == WS_EX_* ]] && value=$exstyle || value=$style
    ((value & mask)) && wrong+=("$name")
  done
  ((${#wrong[@]})) && echo "${wrong[*]}"
}

# styles_line KEY: sets `line` to the window_styles.exe line of the game's
# visible window with that title.
styles_line() {
  local output candidate
  line=""
  output=$(timeout 30 wine "$styles_exe" --image "$(basename "$game_exe")" 2>/dev/null) || return 1
  while IFS= read -r candidate; do
    [[ $candidate == *" title="* ]] || continue
    if titled "$1" "${candidate#* title=}"; then
      line=$candidate
      return 0
    fi
  done <<<"$output"
  return 1
}

# check_window KEY: checks the bits of the open window named by words[KEY].
check_window() {
  local key=$1 style exstyle wrong
  poll "Windows lists no window \"${words[$key]}\" of the game" styles_line "$key"
  echo "  $line"
  style=${line#* style=} style=${style%% *}
  exstyle=${line#* exstyle=} exstyle=${exstyle%% *}
  [[ $style == 0x* && $exstyle == 0x* ]] || fail "cannot read the bits in: $line"
  checked=$((checked + 1))
  wrong=$(verdict "$key" "$style" "$exstyle")
  if [[ -n $wrong ]]; then
    failed=$((failed + 1))
    echo "FAIL: $key \"${line#* title=}\": $wrong"
  else
    echo "ok: $key \"${line#* title=}\": set ${must_set[$key]// /,}; clear ${must_clear[$key]// /,}"
  fi
}

# client_area WINDOW WIDTH HEIGHT WHAT: reads its place (gx, gy, gw, gh) and
# fails unless it is a client area of WIDTH x HEIGHT twips.
client_area() {
  geometry "$1"
  ((gh * $2 / gw >= $3 - 30 && gh * $2 / gw <= $3 + 30)) ||
    fail "$4 is ${gw}x${gh}: not its $2 x $3 twips client area (a frame drawn into it?)"
}

# --- The main window and the new-game dialog, shown at start. ---
echo "window_borders: DISPLAY=$DISPLAY, WINEPREFIX=$WINEPREFIX, $game_exe"
start_game "$work/game.log" env LC_ALL=zh_TW.UTF-8 wine "$game_exe"
poll "the new-game dialog did not appear" visible_window new_game
dialog=$found
poll "the main window did not appear" visible_window main
main_window=$found
sleep 0.5
check_window main
check_window new_game

# --- The hand-entry window: the panel open, numbers placed by hand, start. ---
client_area "$dialog" 2745 1860 "the new-game dialog"
dx=$gx dy=$gy scale_w=$gw # pixels per 2745 twips
d2p() { echo $(($1 * scale_w / 2745)); }
click_at $((dx + $(d2p $((1680 + 975 / 2))))) $((dy + $(d2p $((1440 + 375 / 2)))))
panel_open() {
  geometry "$dialog"
  ((gw > scale_w * 4 / 3))
}
poll "the new-game dialog's panel did not open" panel_open
sleep 0.3
# The hand-placement option: in the frame at (2880, 1440), itself at (360, 600); click its circle.
click_at $((dx + $(d2p $((2880 + 360 + 90))))) $((dy + $(d2p $((1440 + 600 + 120)))))
sleep 0.3
click_at $((dx + $(d2p $((120 + 1575 / 2))))) $((dy + $(d2p $((1440 + 375 / 2)))))
pointer_away
poll "the hand-entry window did not open from the new-game dialog" visible_window hand_entry
sleep 0.5
check_window hand_entry

# Numbers 1 to 25 in reading order, then its start button. Its client area as
# Windows has it: Wine may draw a tool window's frame inside the X window.
client=${line#* client=} client=${client%% *}
IFS=',x' read -r hx hy hw hh <<<"$client"
((hw > 0 && hh * 3105 / hw >= 3090 - 30 && hh * 3105 / hw <= 3090 + 30)) ||
  fail "the hand-entry window's client area is $client: not 3105 x 3090 twips"
h2p() { echo $(($1 * hw / 3105)); }
for ((i = 0; i < 25; i++)); do
  click_at $((hx + $(h2p $((720 + 360 * (i % 5) + 187))))) $((hy + $(h2p $((720 + 360 * (i / 5) + 187)))))
  sleep 0.1
done
sleep 0.5
click_at $((hx + $(h2p $((2040 + 975 / 2))))) $((hy + $(h2p $((2640 + 375 / 2)))))
pointer_away
poll "the hand-entry window stayed after 25 numbers and its start button" no_visible_window hand_entry
echo "ok: a game started from the hand-entry window"

# --- A closing remark: the player's cells in order until the game ends. ---
main_layout
remark=""
for ((k = 0; k < 25 && ${#remark} == 0; k++)); do
  cell_place player "$k"
  click_at $((mx + cx + 4)) $((my + cy + 4))
  pointer_away
  sleep 0.3
  visible_window remark && remark=$found
done
# With all the player's cells crossed the game has ended.
if [[ -z $remark ]]; then
  poll "no closing remark after the player's 25 cells" visible_window remark
  remark=$found
fi
check_window remark
x windowfocus "$remark" 2>/dev/null
sleep 0.3
press_keys Return
poll "the closing remark did not go away on Enter" no_visible_window remark

# --- Help and about from the help menu, each closed as with its close box. ---
for key in help about; do
  [[ $key == help ]] && downs=1 || downs=2
  choose_menu "\"${words[$key]}\"" "$downs" 1
  poll "the window \"${words[$key]}\" did not open" visible_window "$key"
  window=$found
  sleep 0.5
  check_window "$key"
  close_window "$window" "\"${words[$key]}\""
  poll "the window \"${words[$key]}\" did not close" no_visible_window "$key"
done

# --- Exit from the game menu. ---
choose_menu "\"${words[menu_exit]}\"" 3 0
wait_for_exit "\"${words[menu_exit]}\""
echo "ok: the game ended with status 0"
rm -rf "$work"
# Every window of the table, each once.
((checked == ${#must_set[@]})) || failed=$((failed + 1))
if ((failed)); then
  echo "FAIL: $checked windows checked, $failed with a wrong border"
  exit 1
fi
echo "PASS: $checked windows checked, each with its border"
