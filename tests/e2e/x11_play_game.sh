#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one whole game of the real program from outside it, with real X input:
# starts the game from the new-game dialog, clicks the player's cells until the
# computer's closing remark comes, dismisses it, starts a new game from the
# menu, restarts from the menu, opens and closes help and about, starts a new
# game by F2, and ends the program from its menu. Each new-game dialog must
# start its game at the first click on its start button.
#
# Usage: x11_play_game.sh zh_TW|en|zh_CN SCREENSHOT_DIR -- COMMAND...
#
# COMMAND starts the game (the Linux binary, or the Windows one under wine).
# The caller provides DISPLAY, an X server without a window manager, and the
# environment that picks the game's language; the first argument only says
# which window titles to expect. Nothing is read from inside the game: windows are found by
# title, controls clicked at their places in the layout (in twips, scaled to the
# window's size), and the game's state read from the colours of the cells.
# Screenshots go to SCREENSHOT_DIR, with the game's output in game.log.
# Exit status 0 when every step passed and the game ended with status 0.
# Time limits (seconds): RAVLO_E2E_STEP_SECONDS per step (60), RAVLO_E2E_RUN_SECONDS
# for the whole run (300); RAVLO_E2E_KEY_DELAY, the pause after each key (0.3).
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

steps=0
# The boards as last read, G green, R red, ? neither: read_board.
player="" computer=""
work=""

summary() {
  echo "$1: $language, $steps steps passed, $((SECONDS - started)) s, screenshots in $shots"
}

# Ends the run at the first failure: later steps build on earlier ones.
fail() {
  echo "FAIL: $*"
  [[ -n $player ]] && echo "the board as last read: player's $player, computer's $computer"
  list_windows
  kill_game
  if [[ -s $shots/game.log ]]; then
    echo "the game's output (last lines):"
    tail -n 15 "$shots/game.log" | sed 's/^/  /'
  fi
  summary FAIL
  [[ -n $work ]] && rm -rf "$work"
  exit 1
}

# shellcheck source-path=SCRIPTDIR source=x11_helpers.sh
source "$here/x11_helpers.sh"
e2e_arguments SCREENSHOT_DIR "$@"
need_tools xdotool xprop import convert python3 setsid
mkdir -p "$shots" || exit 1
work=$(mktemp -d)

trap 'fail "interrupted"' INT TERM

ok() {
  steps=$((steps + 1))
  echo "ok: $*"
}

load_words
screen_size

shot() { timeout 10 import -window "$1" "$shots/$2" 2>/dev/null || fail "cannot take the screenshot $2"; }

# read_board: sets `player` and `computer` to 25 letters each, G green, R red,
# ? neither, in reading order. The computer's board reads through its covers,
# which turn red where the hidden board is crossed.
read_board() {
  local side k format=""
  timeout 10 import -window "$main_window" "$work/board.png" 2>/dev/null || return 1
  for side in player computer; do
    for ((k = 0; k < 25; k++)); do
      cell_place "$side" "$k"
      local p="p{$cx,$cy}"
      format+="%[fx:($p.r>0.75&&$p.g<0.3&&$p.b<0.3)?1:(($p.g>0.75&&$p.r<0.3&&$p.b<0.3)?0:2)]"
    done
  done
  local colours
  colours=$(convert "$work/board.png" -format "$format" info: 2>/dev/null) || return 1
  colours=$(tr 012 GR? <<<"$colours")
  [[ ${#colours} -eq 50 ]] || return 1
  player=${colours:0:25} computer=${colours:25:25}
}

count() { local s=${1//[^$2]/}; echo ${#s}; }

# lines BOARD: the number of rows, columns and diagonals all red.
lines() {
  local board=$1 n=0 i j row col
  for ((i = 0; i < 5; i++)); do
    row=1 col=1
    for ((j = 0; j < 5; j++)); do
      [[ ${board:5*i+j:1} == R ]] || row=0
      [[ ${board:5*j+i:1} == R ]] || col=0
    done
    n=$((n + row + col))
  done
  local main=1 anti=1
  for ((i = 0; i < 5; i++)); do
    [[ ${board:6*i:1} == R ]] || main=0
    [[ ${board:4*i+4:1} == R ]] || anti=0
  done
  echo $((n + main + anti))
}

# board_is PLAYER_REDS COMPUTER_REDS: true once the board reads with these counts.
board_is() {
  read_board || return 1
  [[ $player != *\?* && $computer != *\?* ]] || return 1
  [[ $(count "$player" R) -eq $1 && $(count "$computer" R) -eq $2 ]]
}

# --- Start the game. ---
echo "x11_play_game: $language, DISPLAY=$DISPLAY, command: ${command[*]}"
# A session of its own, so that a failed run can end the game with all it started.
start_game "$shots/game.log" "${command[@]}"

poll "the new-game dialog \"${words[new_game]}\" did not appear" visible_window new_game
dialog=$found
poll "the main window \"${words[main]}\" did not appear" visible_window main
main_window=$found
ok "the main window and the new-game dialog \"${words[new_game]}\" are shown"
main_layout

# start_from_dialog: one click on the shown new-game dialog's start button,
# which must close it: no second click is made. The button: 1575 x 375 twips
# at (120, 1440) of the dialog's 2745 x 1860 twips client area.
start_from_dialog() {
  poll "the new-game dialog \"${words[new_game]}\" did not appear" visible_window new_game
  dialog=$found
  geometry "$dialog"
  ((gh * 2745 / gw >= 1860 - 30 && gh * 2745 / gw <= 1860 + 30)) ||
    fail "the new-game dialog is ${gw}x${gh}: not its 2745 x 1860 twips client area (a frame drawn into it?)"
  sleep 0.5
  click_at $((gx + (120 + 1575 / 2) * gw / 2745)) $((gy + (1440 + 375 / 2) * gw / 2745))
  pointer_away
  poll "the new-game dialog stayed after one click on its start button" no_visible_window new_game
}
start_from_dialog
# With the dialog's design choices the computer calls first: one number crossed on each board.
poll "the board did not show the computer's opening call" board_is 1 1
shot "$main_window" main-start.png
ok "the game started from the dialog's start button; the computer's opening call is crossed on both boards (main-start.png)"

# --- Play: click the first uncrossed cell of the player's board until the remark comes. ---
calls=1 clicks=0 remark="" last_cell=-1
# settled: the board after a call, or the remark window.
settled() {
  if visible_window remark; then
    remark=$found
    return 0
  fi
  read_board || return 1
  [[ $player != *\?* && $computer != *\?* && ${player:last_cell:1} == R ]] || return 1
  local p c
  p=$(count "$player" R) c=$(count "$computer" R)
  [[ $p -eq $c ]] || return 1
  # The player's call alone, when it ended the game: the remark follows.
  ((p == calls + 1)) && { (($(lines "$player") >= 5 || $(lines "$computer") >= 5)) || return 1; }
  ((p == calls + 1 || p == calls + 2))
}
while [[ -z $remark ]]; do
  ((clicks < 25)) || fail "25 clicks and no remark"
  before_player=$player before_computer=$computer
  prefix=${player%%G*}
  ((${#prefix} < 25)) || fail "no uncrossed cell left and no remark"
  last_cell=${#prefix}
  cell_place player "$last_cell"
  click_at $((mx + cx + 4)) $((my + cy + 4))
  pointer_away
  clicks=$((clicks + 1))
  poll "click $clicks on cell $last_cell: neither the cell crossed nor the remark came" settled
  [[ -n $remark ]] && break
  reds=$(count "$player" R)
  p_lines=$(lines "$player") c_lines=$(lines "$computer")
  if ((p_lines >= 5 || c_lines >= 5)); then
    # Lines enough to end the game: the remark must come.
    poll "the player has $p_lines lines and the computer $c_lines, and no remark came" visible_window remark
    remark=$found
    break
  fi
  ((reds == calls + 2)) || fail "click $clicks on cell $last_cell: $reds numbers crossed, expected $((calls + 2))"
  calls=$reds
  ok "click $clicks on cell $last_cell crossed it and the computer answered (lines $p_lines : $c_lines)"
done

# --- The closing remark. ---
remark_name=$(window_name "$remark")
remark_number=${remark_name: -1}
shot "$remark" remark.png
ok "the closing remark \"$remark_name\" appeared after click $clicks (remark.png)"
x windowfocus "$remark" 2>/dev/null
sleep 0.3
press_keys Return
poll "the remark did not go away on Enter" no_visible_window remark
ok "the remark was dismissed with Enter"
# The frozen boards, the computer's uncovered: one call more when the player's
# call ended the game, two when the computer's answer did.
final_board() {
  read_board || return 1
  [[ $player != *\?* && $computer != *\?* && ${player:last_cell:1} == R ]] || return 1
  local p=$(count "$player" R)
  [[ $p -eq $(count "$computer" R) ]] && ((p == calls + 1 || p == calls + 2))
}
poll "the board after the remark does not read as the game's end" final_board
shot "$main_window" main-end.png
reds=$(count "$player" R)
p_lines=$(lines "$player") c_lines=$(lines "$computer")
((p_lines >= 5 || c_lines >= 5)) || fail "the game ended with lines $p_lines : $c_lines, neither side has 5"
if ((reds == calls + 1)); then base=1 decider="the player's call"; else base=4 decider="the computer's answer"; fi
if ((p_lines == c_lines)); then expected=$base
elif ((p_lines > c_lines)); then expected=$((base + 1))
else expected=$((base + 2)); fi
[[ $remark_number == "$expected" ]] ||
  fail "remark $remark_number after $decider with lines $p_lines : $c_lines; expected remark $expected"
ok "$decider ended the game with lines $p_lines : $c_lines, and remark $remark_number is the one for it (main-end.png)"
sleep 1
no_visible_window remark || fail "a second remark appeared"

# The ended game takes no more calls: a click on an uncrossed cell changes nothing.
ended_player=$player ended_computer=$computer
prefix=${player%%G*}
cell_place player "${#prefix}"
click_at $((mx + cx + 4)) $((my + cy + 4))
pointer_away
sleep 1
read_board || fail "cannot read the board"
[[ $player == "$ended_player" && $computer == "$ended_computer" ]] ||
  fail "a click on cell ${#prefix} after the end changed the board"
no_visible_window remark || fail "a click after the end brought another remark"
ok "a click on uncrossed cell ${#prefix} after the end changed nothing"

# --- A new game from the menu after the end: the dialog's first click starts it. ---
choose_menu "the new game" 1 0
start_from_dialog
poll "the new game from the menu did not show the computer's opening call" board_is 1 1
ok "after the end, the dialog opened from the menu started a new game at its first click"

# --- Restart from the game menu: the same board again, all uncrossed, the player first. ---
choose_menu "\"${words[menu_restart]}\"" 2 0
restarted() {
  visible_window new_game && fail "the new-game dialog opened instead of a restart"
  board_is 0 0
}
poll "\"${words[menu_restart]}\" did not clear the boards" restarted
sleep 0.5
no_visible_window new_game || fail "the new-game dialog opened after the restart"
shot "$main_window" main-restart.png
ok "\"${words[menu_game]}\" > \"${words[menu_restart]}\" cleared both boards (main-restart.png)"
cell_place player 12
last_cell=12
click_at $((mx + cx + 4)) $((my + cy + 4))
pointer_away
poll "the restarted game did not take the player's call on cell 12" board_is 2 2
[[ ${player:12:1} == R ]] || fail "the restarted game crossed another cell than 12"
ok "the restarted game takes the player's first call and the computer answers"
played_player=$player played_computer=$computer

# --- Help and about, each closed as with its close box; the game stays as it was. ---
open_and_close() {
  local what=$1 title=$2 downs=$3 picture=$4 window
  choose_menu "\"$what\"" "$downs" 1
  poll "\"$what\" did not open its window" visible_window "$title"
  window=$found
  sleep 0.5
  shot "$window" "$picture"
  ok "\"${words[menu_help]}\" > \"$what\" opened its window \"$(window_name "$window")\" ($picture)"
  close_window "$window" "\"$what\""
  poll "the window of \"$what\" did not close" no_visible_window "$title"
  poll "the board changed while \"$what\" was open" board_is 2 2
  [[ $player == "$played_player" && $computer == "$played_computer" ]] ||
    fail "the board changed while \"$what\" was open"
  ok "the window of \"$what\" closed, the game as it was"
}
open_and_close "${words[menu_help_form]}" help 1 help.png
open_and_close "${words[menu_about]}" about 2 about.png

# --- A new game by F2 in the middle of one: the dialog's first click starts it. ---
x windowfocus "$main_window" 2>/dev/null
press_keys F2
start_from_dialog
poll "the new game by F2 did not show the computer's opening call" board_is 1 1
ok "in the middle of a game, the dialog opened by F2 started a new game at its first click"

# --- Exit from the game menu: the program ends with status 0. ---
choose_menu "\"${words[menu_exit]}\"" 3 0
wait_for_exit "\"${words[menu_exit]}\""
rm -rf "$work"
summary PASS
