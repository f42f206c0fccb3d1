# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the scripts that drive the real game from outside with X input:
# finding its windows by title, clicking its controls by their places in
# twips, choosing from its menus, all with bounded waits. Sourced, not run.
#
# The sourcing script defines fail MESSAGE (which must end the run), sets
# `language` (zh_TW, en or zh_CN) and starts the game with start_game. Time limits (seconds) from the environment:
# RAVLO_E2E_STEP_SECONDS per step (60), RAVLO_E2E_RUN_SECONDS for the whole
# run (300); RAVLO_E2E_KEY_DELAY, the pause after each key (0.3).

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
step_seconds=${RAVLO_E2E_STEP_SECONDS:-60}
run_seconds=${RAVLO_E2E_RUN_SECONDS:-300}
key_delay=${RAVLO_E2E_KEY_DELAY:-0.3}
started=$SECONDS
run_end=$((SECONDS + run_seconds))
game_pid=""

# e2e_arguments DIR_NAME ARGS...: reads "zh_TW|en|zh_CN DIR -- COMMAND...",
# setting language, shots and command; else prints the usage and exits 2.
e2e_arguments() {
  local dir_name=$1
  shift
  if [[ $# -lt 4 || $3 != -- ]] || [[ ! $1 =~ ^(zh_TW|en|zh_CN)$ ]]; then
    echo "usage: $0 zh_TW|en|zh_CN $dir_name -- COMMAND..." >&2
    exit 2
  fi
  language=$1 shots=$2
  command=("${@:4}")
}

# No X request may hang the run: each is bounded.
x() { timeout 10 xdotool "$@"; }

# need_tools TOOL...: fails the run unless each is installed and DISPLAY is set.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
  done
  [[ -n ${DISPLAY:-} ]] || fail "DISPLAY is not set"
}

# start_game LOG COMMAND...: starts the game in a session of its own, so that
# a failed run can end it with all it started (wine's helpers).
start_game() {
  local log=$1
  shift
  setsid "$@" >"$log" 2>&1 &
  game_pid=$!
}
game_running() { kill -0 "$game_pid" 2>/dev/null; }
kill_game() {
  if [[ -n $game_pid ]] && game_running; then
    kill -- "-$game_pid" 2>/dev/null
    sleep 1
    kill -9 -- "-$game_pid" 2>/dev/null
  fi
}

# poll WHAT COMMAND...: runs COMMAND every 0.2 s until it succeeds, within the
# step's and the run's time limits; fails the run if the game ends meanwhile.
poll() {
  local what=$1 end=$((SECONDS + step_seconds))
  shift
  ((end > run_end)) && end=$run_end
  while true; do
    "$@" && return 0
    game_running || { wait "$game_pid"; fail "$what: the game ended with status $?"; }
    ((SECONDS >= end)) && fail "$what: nothing after $step_seconds s (run time $((SECONDS - started)) s)"
    sleep 0.2
  done
}

# wait_for_exit: waits a step for the game to end; fails unless it ends with status 0.
wait_for_exit() {
  local what=$1 end=$((SECONDS + step_seconds)) status
  ((end > run_end)) && end=$run_end
  while game_running && ((SECONDS < end)); do sleep 0.2; done
  game_running && fail "$what did not end the game"
  wait "$game_pid"
  status=$?
  ((status == 0)) || fail "the game ended with status $status"
  game_pid=""
}

# --- The words the game shows, read from its sources and translations. ---
declare -A words
load_words() {
  local words_text key text
  words_text=$(python3 "$e2e_dir/game_words.py" "$language") || fail "cannot read the game's words for $language"
  while IFS=$'\t' read -r key text; do words[$key]=$text; done <<<"$words_text"
  # The remark's title holds its number, 1 to 6, in place of %1.
  remark_prefix=${words[remark]%%%1*} remark_suffix=${words[remark]#*%1}
}

# --- Windows. ---
visible_windows() { x search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | sort; }

# window_name WINDOW: its title, as the UTF-8 _NET_WM_NAME, else WM_NAME. Read
# as bytes: xdotool matches and prints the WM_NAME, which Qt and Wine may write
# in an encoding of their locale.
window_name() {
  local property bytes
  for property in _NET_WM_NAME WM_NAME; do
    bytes=$(timeout 10 xprop -id "$1" -notype -f "$property" 8x '=$0+' "$property" 2>/dev/null) || continue
    [[ $bytes == "$property="* ]] || continue
    bytes=${bytes#*=}
    bytes=${bytes//, /}
    printf '%b' "${bytes//0x/\\x}"
    return 0
  done
  return 1
}

# titled KEY TITLE: whether TITLE is the title of the window that words[KEY] names.
titled() {
  case $1 in
    remark) [[ $2 == "$remark_prefix"[1-6]"$remark_suffix" ]] ;;
    *) [[ $2 == "${words[$1]}" ]] ;;
  esac
}

# visible_window KEY: sets `found` to a mapped top-level window with that title.
visible_window() {
  local window
  for window in $(visible_windows); do
    if titled "$1" "$(window_name "$window")"; then
      found=$window
      return 0
    fi
  done
  found=""
  return 1
}
no_visible_window() { ! visible_window "$1"; }

# list_windows: the windows on the screen, for a failure's report.
list_windows() {
  local window geometry_line
  echo "windows on the screen:"
  for window in $(visible_windows); do
    geometry_line=$(x getwindowgeometry "$window" 2>/dev/null | tr -s ' \n' ' ')
    echo "  $window \"$(window_name "$window")\" $geometry_line"
  done
}

# geometry WINDOW: sets gx, gy (on the screen), gw, gh.
geometry() {
  local key value
  gx="" gy="" gw="" gh=""
  while IFS='=' read -r key value; do
    case $key in X) gx=$value ;; Y) gy=$value ;; WIDTH) gw=$value ;; HEIGHT) gh=$value ;; esac
  done < <(x getwindowgeometry --shell "$1" 2>/dev/null)
  [[ -n $gx && -n $gy && -n $gw && -n $gh ]] || fail "cannot read the geometry of window $1"
}

# screen_size: sets screen_w, screen_h.
screen_size() { read -r screen_w screen_h < <(x getdisplaygeometry) || fail "cannot read the screen's size"; }

# mousemove --sync waits for the pointer to move, so it is not asked to move to where it is.
move_pointer() {
  [[ $(x getmouselocation 2>/dev/null) == "x:$1 y:$2 "* ]] || x mousemove --sync "$1" "$2"
}
click_at() {
  move_pointer "$1" "$2"
  x click 1
}
# The pointer rests in a corner of the screen, off every window: no tooltip
# covers a cell when the board is read, and no click lands by chance.
pointer_away() { move_pointer "$((screen_w - 1))" "$((screen_h - 1))"; }

# Keys go to the focused window; without a window manager nobody else moves the focus.
press_keys() {
  local key
  for key in "$@"; do
    x key "$key"
    sleep "$key_delay"
  done
}

# close_window WINDOW WHAT: asks it to close as its close box does.
close_window() { python3 "$e2e_dir/close_window.py" "$1" || fail "cannot ask the window $2 to close"; }

# --- The main window's layout: a client area of 6000 x 2970 twips under the menu bar. ---
main_window=""
# main_layout: reads the main window's place; t2p converts twips to its pixels.
main_layout() {
  geometry "$main_window"
  mx=$gx my=$gy mw=$gw mh=$gh
  client_top=$((mh - 2970 * mw / 6000))
  # Only the menu bar lies above the board; more means a frame drawn into the window.
  ((client_top >= 0 && client_top < mw / 10)) ||
    fail "the main window is ${mw}x${mh}: not a 6000 x 2970 twips client area under a menu bar"
}
t2p() { echo $(($1 * mw / 6000)); }
# cell_place SIDE K: sets cx, cy (window-relative) to a point just inside the
# top left corner of cell K, off its caption; SIDE player or computer.
cell_place() {
  local left=360
  [[ $1 == computer ]] && left=3720
  cx=$(t2p $((left + 360 * ($2 % 5) + 60)))
  cy=$((client_top + $(t2p $((600 + 360 * ($2 / 5) + 60)))))
}

# choose_menu WHAT DOWNS RIGHTS: opens the game menu with a click on its title
# (the first one, at the left of the menu bar), waits for its popup, moves right
# by RIGHTS menus and down by DOWNS items, and presses Enter. A menu opened by
# the mouse has no item chosen, so the first Down chooses its first item; one
# reached with Right starts on its first item.
choose_menu() {
  local what=$1 downs=$2 rights=$3 before keys=() i
  main_layout
  before=$(visible_windows)
  x windowfocus "$main_window" 2>/dev/null
  click_at $((mx + $(t2p 180))) $((my + client_top / 2))
  new_popup() { [[ $(visible_windows) != "$before" ]]; }
  poll "the menu for $what did not open" new_popup
  sleep 0.3
  for ((i = 0; i < rights; i++)); do keys+=(Right); done
  ((rights > 0)) && downs=$((downs - 1))
  for ((i = 0; i < downs; i++)); do keys+=(Down); done
  press_keys "${keys[@]}" Return
}
